// The windows of the utility library vxsmu, one resource module per source module.
#pragma once

namespace vx::resources {

void registerVxsmuResources();

} // namespace vx::resources
