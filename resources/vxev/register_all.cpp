#include "resources/vxev/vxev_resources.h"

namespace vxev::resources {

void registerAll() {
    registerEnvP();
}

} // namespace vxev::resources
