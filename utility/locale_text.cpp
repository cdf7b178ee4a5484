#include "utility/locale_text.h"

#include <optional>

#include "platform/nls/last_error.h"
#include "platform/nls/locale_info.h"

namespace vx::utility {

std::string GetLocaleText(rtl::ULONG lcid, rtl::ULONG item) {
    constexpr std::size_t kLongest = 40;
    std::optional<std::string> value = nls::localeInfo(lcid, item);
    if (!value) return {};
    if (value->size() > kLongest) value->resize(kLongest);
    return *value;
}

rtl::SHORT NlsErrorText(std::string_view /*caption*/, std::string* text) {
    rtl::SHORT code = 0;
    const char* message = "Error: No NLS Error";
    switch (nls::GetLastError() & 0xFFFF) {
    case 87:
        code = 87;
        message = "Invalid Parameter";
        break;
    case 120:
        code = 120;
        message = "This function is only valid in Win32 mode.";
        break;
    case 122:
        code = 122;
        message = "Insufficient Buffer";
        break;
    case 1004:
        code = 1004;
        message = "Invalid Flags";
        break;
    case 1009:
        code = 1009;
        message = "The configuration registry database is corrupt.";
        break;
    default:
        break;
    }
    if (text != nullptr) *text = std::string(message).substr(0, 64);
    return code;
}

} // namespace vx::utility
