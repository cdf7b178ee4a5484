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

// The language id as four hexadecimal digits ("0409").
inline constexpr LCTYPE LOCALE_ILANGUAGE = 0x1;
inline constexpr LCTYPE LOCALE_SLANGUAGE = 0x2;        // "English (United States)"
inline constexpr LCTYPE LOCALE_SABBREVLANGNAME = 0x3;  // "ENU"
inline constexpr LCTYPE LOCALE_SNATIVELANGNAME = 0x4;  // "Deutsch"
inline constexpr LCTYPE LOCALE_ICOUNTRY = 0x5;         // "49"
inline constexpr LCTYPE LOCALE_SCOUNTRY = 0x6;         // "Germany"
inline constexpr LCTYPE LOCALE_SNATIVECTRYNAME = 0x8;  // "Deutschland"
inline constexpr LCTYPE LOCALE_IDEFAULTCODEPAGE = 0xB; // OEM code page, "850"
inline constexpr LCTYPE LOCALE_SLIST = 0xC;            // list separator
inline constexpr LCTYPE LOCALE_IMEASURE = 0xD;         // 0 metric, 1 U.S.
inline constexpr LCTYPE LOCALE_SDECIMAL = 0xE;
inline constexpr LCTYPE LOCALE_STHOUSAND = 0xF;
inline constexpr LCTYPE LOCALE_SGROUPING = 0x10; // "3;0"
inline constexpr LCTYPE LOCALE_IDIGITS = 0x11;   // decimals of a number
inline constexpr LCTYPE LOCALE_ILZERO = 0x12;    // 1: "0.7", 0: ".7"
// The locale's own digits 0 to 9 ("0123456789"; Arabic and Thai have their own).
inline constexpr LCTYPE LOCALE_SNATIVEDIGITS = 0x13;
inline constexpr LCTYPE LOCALE_SCURRENCY = 0x14;
inline constexpr LCTYPE LOCALE_SINTLSYMBOL = 0x15;     // ISO 4217 code, "EUR"
inline constexpr LCTYPE LOCALE_SMONDECIMALSEP = 0x16;  // decimal separator of amounts
inline constexpr LCTYPE LOCALE_SMONTHOUSANDSEP = 0x17; // thousands separator of amounts
inline constexpr LCTYPE LOCALE_ICURRDIGITS = 0x19;
inline constexpr LCTYPE LOCALE_ICURRENCY = 0x1B; // 0 "$1.1", 1 "1.1$", 2 "$ 1.1", 3 "1.1 $"
inline constexpr LCTYPE LOCALE_INEGCURR = 0x1C;  // 0 "($1.1)" ... 15 "(1.1 $)"
inline constexpr LCTYPE LOCALE_SDATE = 0x1D;
inline constexpr LCTYPE LOCALE_STIME = 0x1E;
inline constexpr LCTYPE LOCALE_SSHORTDATE = 0x1F;
inline constexpr LCTYPE LOCALE_SLONGDATE = 0x20;
// 0 month-day-year, 1 day-month-year, 2 year-month-day.
inline constexpr LCTYPE LOCALE_IDATE = 0x21;
inline constexpr LCTYPE LOCALE_ITIME = 0x23;     // 0 12-hour, 1 24-hour clock
inline constexpr LCTYPE LOCALE_ITLZERO = 0x25;   // 1: hours of two digits
inline constexpr LCTYPE LOCALE_S1159 = 0x28;     // "AM"
inline constexpr LCTYPE LOCALE_S2359 = 0x29;     // "PM"
inline constexpr LCTYPE LOCALE_SDAYNAME1 = 0x2A; // Monday ... LOCALE_SDAYNAME7 = 0x30, Sunday
inline constexpr LCTYPE LOCALE_SDAYNAME7 = 0x30;
// Mon ... LOCALE_SABBREVDAYNAME7, Sun.
inline constexpr LCTYPE LOCALE_SABBREVDAYNAME1 = 0x31;
inline constexpr LCTYPE LOCALE_SABBREVDAYNAME7 = 0x37;
inline constexpr LCTYPE LOCALE_SMONTHNAME1 = 0x38; // January ... LOCALE_SMONTHNAME12 = 0x43
inline constexpr LCTYPE LOCALE_SMONTHNAME12 = 0x43;
// Jan ... LOCALE_SABBREVMONTHNAME12.
inline constexpr LCTYPE LOCALE_SABBREVMONTHNAME1 = 0x44;
inline constexpr LCTYPE LOCALE_SABBREVMONTHNAME12 = 0x4F;
inline constexpr LCTYPE LOCALE_SENGLANGUAGE = 0x1001; // "German"
inline constexpr LCTYPE LOCALE_SENGCOUNTRY = 0x1002;  // "Germany"
inline constexpr LCTYPE LOCALE_STIMEFORMAT = 0x1003;  // "HH:mm:ss"
inline constexpr LCTYPE LOCALE_IDEFAULTANSICODEPAGE = 0x1004;
inline constexpr LCTYPE LOCALE_IFIRSTDAYOFWEEK = 0x100C; // 0 Monday ... 6 Sunday
// The thirteenth month: empty in the Gregorian calendar.
inline constexpr LCTYPE LOCALE_SMONTHNAME13 = 0x100E;
inline constexpr LCTYPE LOCALE_SABBREVMONTHNAME13 = 0x100F;
// 0 "(1.1)", 1 "-1.1", 2 "- 1.1", 3 "1.1-", 4 "1.1 -".
inline constexpr LCTYPE LOCALE_INEGNUMBER = 0x1010;

// Flags that may be added to an item. Neither changes anything here: there are no user
// overrides, and every text is in the code page in force.
inline constexpr LCTYPE LOCALE_NOUSEROVERRIDE = 0x80000000;
inline constexpr LCTYPE LOCALE_USE_CP_ACP = 0x40000000;

// Writes the value and a terminating zero into `buffer` and returns the characters written,
// the zero included. With size 0 nothing is written and the size needed is returned. On
// failure 0, and GetLastError(): 87 for a locale that is not installed, an unknown item, a
// negative size or a missing buffer; 122 for a buffer too small (nothing is written); 1004
// for flags the item does not take; 1009 when ICU cannot give the locale's data.
int GetLocaleInfoA(LCID lcid, LCTYPE type, char* buffer, int size);

// The same value as a string; nullopt on failure, with GetLastError() set as above.
std::optional<std::string> localeInfo(LCID lcid, LCTYPE type);

} // namespace vx::nls
