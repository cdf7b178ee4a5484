// The windows of the browse library vxsmb, one resource module per source module.
#pragma once

namespace vx::resources {

void registerVxsmbResources();

} // namespace vx::resources
