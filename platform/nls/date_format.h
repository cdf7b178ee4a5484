// GetDateFormatA: a day written with a Windows date picture in a locale's words.
#pragma once

#include "platform/nls/locale.h"
#include "platform/rtl/types.h"

namespace vx::nls {

using rtl::USHORT;

// The calendar date of Windows' SYSTEMTIME; the day of the week and the time are not read.
struct SYSTEMTIME {
    USHORT wYear = 0;
    USHORT wMonth = 0;
    USHORT wDayOfWeek = 0;
    USHORT wDay = 0;
    USHORT wHour = 0;
    USHORT wMinute = 0;
    USHORT wSecond = 0;
    USHORT wMilliseconds = 0;
};

// The locale's LOCALE_SSHORTDATE (also when no flag is given) or LOCALE_SLONGDATE.
inline constexpr ULONG DATE_SHORTDATE = 0x1;
inline constexpr ULONG DATE_LONGDATE = 0x2;
// Accepted; the Gregorian calendar is the only one.
inline constexpr ULONG DATE_USE_ALT_CALENDAR = 0x4;

// Picture letters: d day (dd two digits), ddd/dddd abbreviated/full day name, M month (MM two
// digits), MMM/MMMM abbreviated/full month name (the genitive form when the picture holds a
// day number), y year without century and leading zero, yy two digits, yyyy (or more) all
// digits, g/gg era; text between single quotes, and every other character, is copied.
//
// `format` null means the locale's short date (or the picture the flags name); a format
// comes with flags 0 or LOCALE_NOUSEROVERRIDE only. `date` null means today. Returns the
// characters written with the terminating zero, the size needed when `size` is 0, or 0 with
// GetLastError(): 87 for an unknown locale, a date that does not exist or lies outside
// 1601-30827, a negative size or missing buffer; 122 for a buffer too small; 1004 for flags
// it does not take.
int GetDateFormatA(LCID lcid, ULONG flags, const SYSTEMTIME* date, const char* format, char* buffer,
                   int size);

} // namespace vx::nls
