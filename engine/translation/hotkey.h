// Hot keys of texts: "&" marks the letter that follows it.
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/types.h"

namespace vx::engine {

// Takes the hot key out of `text` (a blank-padded field: it keeps its length). There is one
// when the first "&" is not the last character and not followed by a blank; the character
// after it (a second "&" too) becomes `hotKey` and that "&" is removed. Returns 1 when
// found, else 0 with `hotKey` blank and `text` unchanged.
rtl::BYTE getHotKey(std::string& text, std::string& hotKey);
// Puts "&" before the first occurrence of the hot key (compared without regard to case),
// when the field can hold one more character after its clipped length. 0 marked, 1 not.
rtl::BYTE addHotKey(std::string& text, std::string_view hotKey);

// Fills the placeholders %1 to %4 of `text` with the values (clipped; a missing value is
// empty), each at its first occurrence only, in order, cutting to 255 after each step; a
// placeholder inside an earlier value is filled in its turn.
std::string mergePlaceholders(std::string text, const std::string* const values[4]);

} // namespace vx::engine
