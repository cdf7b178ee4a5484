// Registers every resource module of vxsmp.
#include "resources/vxsmp/vxsmp_resources.h"

namespace vx::resources {

void registerVxsmp002();
void registerVxsmp003();
void registerVxsmp004();
void registerVxsmp005();
void registerVxsmp006();
void registerVxsmp008();
void registerVxsmp020();

void registerVxsmpResources() {
    registerVxsmp002();
    registerVxsmp003();
    registerVxsmp004();
    registerVxsmp005();
    registerVxsmp006();
    registerVxsmp008();
    registerVxsmp020();
}

} // namespace vx::resources
