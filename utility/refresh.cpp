/*
 * Redisplays a control, or all by passing 0, only while the run lock is held.
 */
#include "utility/refresh.h"

#include "platform/ui/runtime.h"

namespace vx::utility {

void D(rtl::SHORT control, rtl::BYTE all) {
    if (!ui::holdsRunLock()) return;
    ui::DISPLAY(all != 0 ? 0 : control);
}

} // namespace vx::utility
