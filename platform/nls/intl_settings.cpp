#include "platform/nls/intl_settings.h"

#include "platform/nls/locale.h"
#include "platform/nls/locale_info.h"
#include "platform/rtl/ini.h"

namespace vx::nls {

std::string intlLanguage() {
    // A default no stored value can hold tells a missing key from an empty one.
    static constexpr std::string_view kMissing = "\n";
    std::string stored = rtl::GETINI("Intl", "sLanguage", kMissing);
    if (stored != kMissing) return stored;
    return localeInfo(GetSystemDefaultLCID(), LOCALE_SABBREVLANGNAME).value_or("");
}

} // namespace vx::nls
