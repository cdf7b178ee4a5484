// Redisplay of a control of the current window.
#pragma once

#include "platform/rtl/types.h"

namespace vx::utility {

// Redisplays `control` of the current window, or every control when `all` is not 0.
// Outside a platform thread (no window) nothing happens.
void D(rtl::SHORT control, rtl::BYTE all);

} // namespace vx::utility
