// GetLocaleInfoA: the values of a locale in the forms Windows gives them.
//
// Values are built from ICU (Gregorian calendar, Latin digits) and from our own table, and
// come back in the ANSI code page in force; a character the code page cannot hold becomes
// "?". Date and time formats are Windows pictures ("dd/MM/yyyy", "dddd, MMMM d, yyyy",
// "h:mm:ss tt"); numeric items are decimal text ("1").
#pragma once

#include "platform/nls/locale.h"

#include <optional>
#include <string>

namespace vx::nls {

using LCTYPE = ULONG;

enum : LCTYPE {
    LOCALE_ILANGUAGE = 0x1,        // the language id, four hexadecimal digits ("0409")
    LOCALE_SLANGUAGE = 0x2,        // "English (United States)"
    LOCALE_SABBREVLANGNAME = 0x3,  // "ENU"
    LOCALE_SNATIVELANGNAME = 0x4,  // "Deutsch"
    LOCALE_ICOUNTRY = 0x5,         // "49"
    LOCALE_SCOUNTRY = 0x6,         // "Germany"
    LOCALE_SNATIVECTRYNAME = 0x8,  // "Deutschland"
    LOCALE_IDEFAULTCODEPAGE = 0xB, // OEM code page, "850"
    LOCALE_SLIST = 0xC,            // list separator
    LOCALE_IMEASURE = 0xD,         // 0 metric, 1 U.S.
    LOCALE_SDECIMAL = 0xE,
    LOCALE_STHOUSAND = 0xF,
    LOCALE_SGROUPING = 0x10, // "3;0"
    LOCALE_IDIGITS = 0x11,   // decimals of a number
    LOCALE_ILZERO = 0x12,    // 1: "0.7", 0: ".7"
    LOCALE_SCURRENCY = 0x14,
    LOCALE_ICURRDIGITS = 0x19,
    LOCALE_ICURRENCY = 0x1B, // 0 "$1.1", 1 "1.1$", 2 "$ 1.1", 3 "1.1 $"
    LOCALE_INEGCURR = 0x1C,  // 0 "($1.1)" ... 15 "(1.1 $)"
    LOCALE_SDATE = 0x1D,
    LOCALE_STIME = 0x1E,
    LOCALE_SSHORTDATE = 0x1F,
    LOCALE_SLONGDATE = 0x20,
    LOCALE_IDATE = 0x21,     // 0 month-day-year, 1 day-month-year, 2 year-month-day
    LOCALE_ITIME = 0x23,     // 0 12-hour, 1 24-hour clock
    LOCALE_ITLZERO = 0x25,   // 1: hours of two digits
    LOCALE_S1159 = 0x28,     // "AM"
    LOCALE_S2359 = 0x29,     // "PM"
    LOCALE_SDAYNAME1 = 0x2A, // Monday ... LOCALE_SDAYNAME7 = 0x30, Sunday
    LOCALE_SDAYNAME7 = 0x30,
    LOCALE_SABBREVDAYNAME1 = 0x31, // Mon ... LOCALE_SABBREVDAYNAME7 = 0x37, Sun
    LOCALE_SABBREVDAYNAME7 = 0x37,
    LOCALE_SMONTHNAME1 = 0x38, // January ... LOCALE_SMONTHNAME12 = 0x43
    LOCALE_SMONTHNAME12 = 0x43,
    LOCALE_SABBREVMONTHNAME1 = 0x44, // Jan ... LOCALE_SABBREVMONTHNAME12 = 0x4F
    LOCALE_SABBREVMONTHNAME12 = 0x4F,
    LOCALE_SENGLANGUAGE = 0x1001, // "German"
    LOCALE_SENGCOUNTRY = 0x1002,  // "Germany"
    LOCALE_STIMEFORMAT = 0x1003,  // "HH:mm:ss"
    LOCALE_IDEFAULTANSICODEPAGE = 0x1004,
    LOCALE_SMONTHNAME13 = 0x100E, // the thirteenth month: empty in the Gregorian calendar
    LOCALE_SABBREVMONTHNAME13 = 0x100F,
    LOCALE_INEGNUMBER = 0x1010, // 0 "(1.1)", 1 "-1.1", 2 "- 1.1", 3 "1.1-", 4 "1.1 -"
};

// Flags that may be added to an item. Neither changes anything here: there are no user
// overrides, and every text is in the code page in force.
enum : LCTYPE {
    LOCALE_NOUSEROVERRIDE = 0x80000000,
    LOCALE_USE_CP_ACP = 0x40000000,
};

// Writes the value and a terminating zero into `buffer` and returns the characters written,
// the zero included. With size 0 nothing is written and the size needed is returned. On
// failure 0, and GetLastError(): 87 for a locale that is not installed, an unknown item, a
// negative size or a missing buffer; 122 for a buffer too small (nothing is written); 1004
// for flags the item does not take; 1009 when ICU cannot give the locale's data.
int GetLocaleInfoA(LCID lcid, LCTYPE type, char* buffer, int size);

// The same value as a string; nullopt on failure, with GetLastError() set as above.
std::optional<std::string> localeInfo(LCID lcid, LCTYPE type);

} // namespace vx::nls
