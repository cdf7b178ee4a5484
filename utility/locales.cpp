#include "utility/locales.h"

#include <cstring>

#include "platform/nls/locale.h"
#include "platform/nls/locale_info.h"
#include "utility/hex.h"
#include "utility/locale_text.h"
#include "utility/refresh.h"

namespace vx::utility {

void GetLocales(rtl::Queue<LocaleEntry>& list, rtl::ULONG flags) {
    // The list is built locally: no state is shared between calls or threads.
    rtl::Queue<LocaleEntry> found;
    const rtl::ULONG which =
        (flags & LOCALES_SUPPORTED) ? nls::LCID_SUPPORTED : nls::LCID_INSTALLED;
    nls::EnumSystemLocalesA(
        [&](char* id) {
            std::string_view eight = id != nullptr ? std::string_view(id) : std::string_view();
            std::string_view last4 = eight.size() > 4 ? eight.substr(eight.size() - 4) : eight;
            found.buffer = LocaleEntry{};
            found.buffer.LOCALEID = last4;
            if (!found.buffer.LOCALEID.blank()) {
                rtl::ULONG lcid = HexToDec(found.buffer.LOCALEID.view());
                GetLocaleText(lcid,
                              (flags & LOCALES_NATIVE) ? nls::LOCALE_SNATIVECTRYNAME
                                                       : nls::LOCALE_SENGCOUNTRY,
                              found.buffer.LOCALENAME);
                GetLocaleText(lcid, nls::LOCALE_SABBREVLANGNAME, found.buffer.SLANGUAGE);
                found.ADD();
            }
            return true;
        },
        which);
    found.SORT({rtl::ascending(&LocaleEntry::LOCALENAME)});
    list.FREE();
    for (std::size_t i = 1; i <= found.RECORDS(); ++i) {
        found.GET(i);
        if (found.buffer.LOCALEID.blank()) continue;
        list.buffer = found.buffer;
        list.ADD();
    }
    D(0, 1);
}

} // namespace vx::utility
