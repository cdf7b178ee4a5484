// Registers every resource module of vxsmu.
#include "resources/vxsmu/vxsmu_resources.h"

namespace vx::resources {

void registerVxsmu002();
void registerVxsmu010();
void registerVxsmu013();
void registerVxsmu018();
void registerVxsmu020();

void registerVxsmuResources() {
    registerVxsmu002();
    registerVxsmu010();
    registerVxsmu013();
    registerVxsmu018();
    registerVxsmu020();
}

} // namespace vx::resources
