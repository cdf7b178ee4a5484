// The values of one installed locale, built from ICU and our table once and then kept.
#pragma once

#include "platform/nls/locale.h"

#include <array>
#include <map>
#include <string>

namespace vx::nls {

struct LocaleValues {
    // The GetLocaleInfoA items, in UTF-8 (brought into the code page when they are read).
    std::map<ULONG, std::string> items;
    // Month names as they stand in a date with a day ("1 января"); the nominative forms are
    // the LOCALE_SMONTHNAMEn items.
    std::array<std::string, 12> genitiveMonths;
    std::string era; // of the Gregorian calendar today ("AD")
};

// The values of an installed locale (resolveLocale first); null when the id is not installed
// or ICU cannot give its data. Built on first use and kept for the life of the process.
const LocaleValues* localeValues(LCID installedLcid);

} // namespace vx::nls
