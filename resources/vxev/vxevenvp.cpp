// The environment writer's progress window.
#include "platform/ui/resource.h"
#include "resources/vxev/vxev_resources.h"

namespace vxev::resources {

using namespace vx::ui;

void registerEnvP() {
    registerResources(
        "vxevenvp",
        {
            window("EnvP", "Progress...")
                .center()
                .timer(1)
                .controls({
                    progress().equate("?Progress:Thermometer").at(15, 15, 111, 12),
                    string("").equate("?Progress:UserString").at(0, 3, 141, 10),
                    string("0% Completed").equate("?Progress:PctText").at(0, 30, 141, 10),
                    button("Cancel").equate("?Progress:Cancel").at(45, 42, 50, 15),
                }),
        });
}

} // namespace vxev::resources
