// Registers every resource module of vxsmb.
#include "resources/vxsmb/vxsmb_resources.h"

namespace vx::resources {

void registerVxsmb001();
void registerVxsmb002();
void registerVxsmb003();
void registerVxsmb006();
void registerVxsmb007();
void registerVxsmb008();
void registerVxsmb009();
void registerVxsmb010();
void registerVxsmb011();
void registerVxsmb012();
void registerVxsmb013();
void registerVxsmb014();
void registerVxsmb015();
void registerVxsmb020();
void registerVxsmb021();

void registerVxsmbResources() {
    registerVxsmb001();
    registerVxsmb002();
    registerVxsmb003();
    registerVxsmb006();
    registerVxsmb007();
    registerVxsmb008();
    registerVxsmb009();
    registerVxsmb010();
    registerVxsmb011();
    registerVxsmb012();
    registerVxsmb013();
    registerVxsmb014();
    registerVxsmb015();
    registerVxsmb020();
    registerVxsmb021();
}

} // namespace vx::resources
