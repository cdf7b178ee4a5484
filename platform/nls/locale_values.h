// The values of one installed locale, built from ICU and our table once and then kept.
//
// Where each comes from (ICU with the Gregorian calendar and Latin digits):
// - names: standalone month and day names, wide and abbreviated; AM/PM; the era. Full
//   names that are a grammatical case of their own begin with a capital where the locale
//   capitalises names at the head of a list (Russian "Январь", in a date "января");
// - LOCALE_SSHORTDATE, LOCALE_SLONGDATE, LOCALE_STIMEFORMAT: ICU's short date, full date and
//   medium time patterns in Windows syntax (short dates always with four-digit years);
//   LOCALE_SDATE, LOCALE_STIME, LOCALE_IDATE, LOCALE_ITIME, LOCALE_ITLZERO are read from
//   those pictures (windows_picture.h);
// - LOCALE_SDECIMAL, LOCALE_STHOUSAND, LOCALE_SCURRENCY, LOCALE_SINTLSYMBOL,
//   LOCALE_SMONDECIMALSEP, LOCALE_SMONTHOUSANDSEP: ICU's number symbols; LOCALE_SLIST from
//   our table where it has one, else ";" where the decimal separator is a comma, else ",";
// - LOCALE_SNATIVEDIGITS: the digits of ICU's native numbering system, when it has digits;
// - LOCALE_IFIRSTDAYOFWEEK: ICU's week data of the locale's country;
// - LOCALE_SGROUPING, LOCALE_INEGNUMBER, LOCALE_ICURRENCY, LOCALE_INEGCURR: the shapes of
//   ICU's decimal and currency patterns (number_pattern.h); LOCALE_ILZERO from the pattern's
//   minimum integer digits; LOCALE_ICURRDIGITS from the currency's decimals;
//   LOCALE_IDIGITS is 2 (ICU's patterns allow three decimals; Windows shows two);
// - LOCALE_IMEASURE: 1 where ICU's measurement system is the U.S. one, else 0;
// - native language and country names: ICU's names of the locale in its own language;
// - abbreviation, country code, code pages, English names: our table (locale_table.h).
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
