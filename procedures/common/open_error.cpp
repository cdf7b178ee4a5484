// The open-error box of the file choosers.
#include "procedures/common/open_error.h"

#include <string>

#include "procedures/common/message.h"
#include "procedures/common/translate.h"

namespace vx::procedures {

bool retryAfterOpenError(int code, std::string_view errorText) {
    const std::string text = tr("An error occured opening this file") + "||" +
                             std::to_string(code) + " " + std::string(errorText);
    return message(text, tr("File Open Error"), "", rtl::BUTTON_RETRY | rtl::BUTTON_CANCEL,
                   rtl::BUTTON_RETRY) == rtl::BUTTON_RETRY;
}

} // namespace vx::procedures
