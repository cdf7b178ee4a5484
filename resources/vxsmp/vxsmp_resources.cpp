// Registers every resource module of vxsmp.
#include "resources/vxsmp/vxsmp_resources.h"

namespace vx::resources {

void registerVxsmp002();

void registerVxsmpResources() {
    registerVxsmp002();
}

} // namespace vx::resources
