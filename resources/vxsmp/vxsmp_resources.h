// The windows of the process library vxsmp, one resource module per source module.
#pragma once

namespace vx::resources {

void registerVxsmpResources();

} // namespace vx::resources
