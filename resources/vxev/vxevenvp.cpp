// The environment writer's progress window: the standard controls, no design size (the
// window takes the size of its controls).
#include "platform/ui/resource.h"
#include "resources/progress_window.h"
#include "resources/vxev/vxev_resources.h"

namespace vxev::resources {

using namespace vx::ui;

void registerEnvP() {
    registerResources("vxevenvp",
                      {
                          window("EnvP", "Progress...")
                              .center()
                              .timer(1)
                              .controls(vx::resources::progressControls("0% Completed")),
                      });
}

} // namespace vxev::resources
