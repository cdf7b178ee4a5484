// The open-error box of the file choosers.
#include "procedures/common/open_error.h"

#include <string>

#include "procedures/common/message.h"
#include "suitedata/vxsmf.h"

namespace vx::procedures {

bool retryAfterOpenError(int code, std::string_view errorText) {
    auto& engine = vxsmf::VXTrn;
    const std::string text = engine.TRANSLATESTRING("An error occured opening this file") + "||" +
                             std::to_string(code) + " " + std::string(errorText);
    return message(text, engine.TRANSLATESTRING("File Open Error"), "",
                   rtl::BUTTON_RETRY | rtl::BUTTON_CANCEL, rtl::BUTTON_RETRY) == rtl::BUTTON_RETRY;
}

} // namespace vx::procedures
