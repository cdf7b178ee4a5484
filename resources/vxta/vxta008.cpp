// Resource module "vxta008": the About window. It carries the program's name as its title:
// an empty one would show the window system's stand-in, the file name "vxta".
#include "platform/ui/resource.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

using namespace vx::ui;

void registerVxta008() {
    vx::ui::registerResources(
        "vxta008",
        {
            window("About", "QZ Translation Assistant")
                .center()
                .modal()
                .at(0, 0, 180, 90)
                .wallpaper("Hatch.jpg")
                .controls({
                    image("Globe.gif").equate("?GLOBE").at(8, 8, 32, 32),
                    prompt("QZ Translation Assistant").equate("?TITLEPROMPT").at(48, 16, 124, 12),
                    region().equate("?CONTINUEBUTTON").at(0, 0, 180, 90),
                    prompt("").equate("?VERSIONSTRING").at(48, 60, 124, 10),
                }),
        });
}

} // namespace vxta
