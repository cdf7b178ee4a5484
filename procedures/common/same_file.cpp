// The same-file check of the conversions, the copy and the file choosers.
#include "procedures/common/same_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/rtl/path.h"
#include "platform/rtl/system.h"
#include "platform/rtl/text.h"
#include "procedures/common/message.h"
#include "procedures/common/translate.h"

namespace vx::procedures {

namespace {

namespace fs = std::filesystem;

std::string normalised(const std::string& native) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(native), ec);
    if (ec) return native;
    fs::path canonical = fs::weakly_canonical(p, ec);
    return (ec ? p.lexically_normal() : canonical).string();
}

} // namespace

bool sameFile(std::string_view a, std::string_view b) {
    if (rtl::clipped(a).empty() || rtl::clipped(b).empty()) return false;
    const std::string na = rtl::nativePath(rtl::clipped(a));
    const std::string nb = rtl::nativePath(rtl::clipped(b));
    std::error_code ec;
    if (fs::equivalent(fs::path(na), fs::path(nb), ec) && !ec) return true;
    return normalised(na) == normalised(nb);
}

void refuseSameFile(std::string_view target) {
    message(tr("The source and the target are the same file:") + "||" +
                std::string(rtl::clipped(target)),
            tr("File Error"), rtl::ICON_EXCLAMATION);
}

} // namespace vx::procedures
