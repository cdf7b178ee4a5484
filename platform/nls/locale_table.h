// The locales this system counts as installed, with what ICU does not know about them: the
// Windows three-letter language abbreviation, the country code, the ANSI and OEM code pages
// and the English names.
#pragma once

#include "platform/rtl/types.h"

#include <span>

namespace vx::nls {

struct InstalledLocale {
    rtl::ULONG lcid;
    const char* icuLocale;       // ICU's locale for the id (uloc_getLocaleForLCID)
    const char* abbreviation;    // LOCALE_SABBREVLANGNAME ("ENU", "ENG", "DEU", ...)
    int countryCode;             // LOCALE_ICOUNTRY (international dialling code)
    int ansiCodePage;            // LOCALE_IDEFAULTANSICODEPAGE
    int oemCodePage;             // LOCALE_IDEFAULTCODEPAGE
    const char* englishLanguage; // LOCALE_SENGLANGUAGE
    const char* englishCountry;  // LOCALE_SENGCOUNTRY
    const char* sortName;        // set where two ids share a language and country
};

// Ascending by locale id.
std::span<const InstalledLocale> installedLocales();
// Null when the id is not installed.
const InstalledLocale* findInstalledLocale(rtl::ULONG lcid);
// The list separator (LOCALE_SLIST) of a locale whose separator does not follow from its
// decimal separator; null for the others.
const char* listSeparatorOf(rtl::ULONG lcid);
// The installed locale that stands for a language when no country is named: the first of the
// table with that primary language (its main country). Null when none has it.
const InstalledLocale* primaryLocaleOfLanguage(rtl::ULONG primaryLanguage);

} // namespace vx::nls
