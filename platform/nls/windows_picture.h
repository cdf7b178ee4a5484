// Date and time pictures in Windows syntax ("dd/MM/yyyy", "dddd, MMMM d, yyyy", "h:mm:ss tt"):
// reading them, and making them from ICU's patterns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::nls {

// One piece of a picture: a run of one format letter (letter, count), or literal text
// (letter 0). Text between single quotes is literal; two single quotes stand for one.
struct PictureToken {
    char letter = 0;
    int count = 0;
    std::string literal;
};
// `letters` are the format letters of the picture's kind: "dMyg" for dates, "hHmst" for times.
std::vector<PictureToken> parseWindowsPicture(std::string_view picture, std::string_view letters);

enum class IcuPatternKind {
    ShortDate, // every year four digits, as Windows' short dates have them
    LongDate,  // a two-digit year stays two digits
    Time,
};
// An ICU date or time pattern (UTF-8) as a Windows picture (UTF-8). Fields Windows pictures
// cannot hold (time zones, quarters, fractions of a second, ...) are left out; literal text
// that holds letters is quoted.
std::string windowsPictureFromIcu(std::string_view icuPattern, IcuPatternKind kind);

// What the locale items derived from a picture read from it.
// The text after the first field in digits of a date or time picture ("/" of "M/d/yyyy",
// ":" of "tt h:mm:ss"); empty when another field follows at once.
std::string pictureSeparator(std::string_view picture, std::string_view letters);
// LOCALE_IDATE of a date picture: 0 month-day-year, 1 day-month-year, 2 year-month-day.
int dateOrder(std::string_view datePicture);
// LOCALE_ITIME (1 for a 24-hour clock) and LOCALE_ITLZERO (1 for hours of two digits).
int timeClock(std::string_view timePicture);
int timeLeadingZero(std::string_view timePicture);

} // namespace vx::nls
