// Lengths of blank-padded texts.
#pragma once

#include <string_view>

#include "platform/rtl/types.h"

namespace vx::utility {

// The length of the text without its trailing blanks.
rtl::LONG CLEN(std::string_view text);

} // namespace vx::utility
