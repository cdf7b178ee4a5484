// E: the maker's progress and error note. It writes one line to the debug log named by the
// setting VX_DEBUG_LOG and does nothing else (nothing when the setting is not given); its
// answer is always 0 and no caller uses it.
#pragma once

#include <string_view>

#include "platform/rtl/types.h"

namespace vx::utility {

rtl::BYTE E(std::string_view text, rtl::BYTE value);

} // namespace vx::utility
