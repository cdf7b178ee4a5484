// Locale ids as hexadecimal text ("0409") and back.
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/types.h"

namespace vx::utility {

// The value of a hexadecimal text ("0409" is 1033); digits "0"-"9", "A"-"F" and "a"-"f",
// blanks around them not counting. A blank text, any other character, or a value beyond
// 32 bits gives 0.
rtl::ULONG HexToDec(std::string_view hex);

// `value` as exactly `width` upper-case hexadecimal digits with leading zeros ("0409" for
// 1033 and width 4); `four` not 0 makes the width 4. A width beyond 8 is taken as 8. A value
// that does not fit the width, or a width below 1, gives a blank result.
std::string DecToHex(rtl::ULONG value, rtl::SHORT width, rtl::BYTE four);

} // namespace vx::utility
