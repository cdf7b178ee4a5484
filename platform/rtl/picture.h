// FORMAT and DEFORMAT: values shown and read back through the run-time's pictures.
//
// Pictures: @D1-@D18 dates, @T1-@T8 times (month names, abbreviations and AM/PM come from the
// environment in force), @N numbers (width, decimals, grouping and decimal characters, sign
// and parentheses, currency before or after, blank when zero), @S strings, @P pattern and
// @K key-in pictures, @E scientific. An unknown or empty picture shows the value as text.
#pragma once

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

} // namespace vx::rtl
