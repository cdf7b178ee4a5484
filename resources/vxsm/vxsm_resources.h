// The windows of the host program vxsm.
#pragma once

namespace vx::resources {

void registerVxsmResources();

} // namespace vx::resources
