// FORMAT and DEFORMAT: values shown and read back through the run-time's pictures.
//
// Pictures: @D1-@D18 dates, @T1-@T8 times (month names, abbreviations and AM/PM come from the
// environment in force), @N numbers (width, decimals, grouping and decimal characters, sign
// and parentheses, currency before or after, blank when zero), @S strings, @P pattern and
// @K key-in pictures, @E scientific. An unknown or empty picture shows the value as text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/rtl/value.h"

namespace vx::rtl {

std::string FORMAT(const Value& value, std::string_view picture);
// The value a text shown through `picture` stands for, as text: a date or time as its
// number, a number without grouping, currency or padding, a pattern without its literal
// characters. Text that does not fit the picture gives a blank result.
std::string DEFORMAT(std::string_view text, std::string_view picture);
// The number of characters FORMAT gives for the picture (0 when it cannot tell).
int pictureWidth(std::string_view picture);

// The kind of a picture: 'D', 'T', 'N', 'E', 'S', 'P' or 'K' (upper case), 0 when the text
// is no picture FORMAT knows (then FORMAT shows the value as text).
char pictureType(std::string_view picture);

// The Windows short and long date and time formats behind @D17, @D18, @T7 and @T8, in the
// format-string syntax of Windows' GetDateFormat/GetTimeFormat (d dd ddd dddd, M MM MMM MMMM,
// y yy yyyy, h hh H HH, m mm, s ss, t tt, text in single quotes). Month names, abbreviations
// and AM/PM always come from the environment in force; the day names are held here. The
// defaults are those of Windows for English (United States); the locale layer sets others.
struct SystemFormats {
    std::string shortDate = "M/d/yyyy";
    std::string longDate = "dddd, MMMM d, yyyy";
    std::string shortTime = "h:mm tt";
    std::string longTime = "h:mm:ss tt";
    std::array<std::string, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> dayShorts = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
};
const SystemFormats& systemFormats();
void setSystemFormats(SystemFormats formats);
void resetSystemFormats();

} // namespace vx::rtl
