// FORMAT and DEFORMAT: values shown and read back through the run-time's pictures.
//
// Pictures: @D1-@D18 dates, @T1-@T8 times (month names, abbreviations and AM/PM come from the
// environment in force), @N numbers (width, decimals, grouping and decimal characters, sign
// and parentheses, currency before or after, blank when zero), @S strings, @P pattern and
// @K key-in pictures, @E scientific. An unknown or empty picture shows the value as text.
//
// The rules, each part with its table of forms: picture_datetime.cpp (dates, times),
// picture_number.cpp (@N, @E), picture_pattern.cpp (@P, @K), picture.cpp (syntax). In short:
// - Picture letters in either case; the leading "@" may be left out ("d12", "t7", "n_3").
// - FORMAT gives at most pictureWidth characters: exactly that many for every picture but
//   the forms with names (@D3 @D4 @D7 @D8 @D17 @D18, AM/PM of @T3 @T6 @T7 @T8), which can
//   be shorter when the environment's names differ in length.
// - No date (0), no time (0) and dates or times out of range show as blanks of the width,
//   with or without B. B blanks a number that rounds to zero.
// - @D17/@D18 and @T7/@T8 follow systemFormats() (Windows' short/long date and time formats;
//   English (United States) until the locale layer sets others). "@t18", which the locale
//   layer gives for a long date with the day name, is read as @D18.
// - A number that does not fit its size shows as "#" over the whole size; a number picture
//   without a sign indicator shows negative numbers without their sign.
// - DEFORMAT is lenient about blanks, padding, leading zeros and letter case, and strict about
//   everything else: a text that does not fit gives "" (never an error, never a crash). A
//   blank text gives "".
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
