// Module vxsmb$vxsmb007: the progress window of DeleteTaggedFileList.
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmb007() {
    using namespace ui;
    registerResources("vxsmb$vxsmb007",
                      {window("P1$PROGRESSWINDOW", "Progress...")
                           .at(0, 0, 142, 59)
                           .center()
                           .timer(1)
                           .controls({
                               progress().equate("?Progress:Thermometer").at(15, 15, 111, 12),
                               string("").equate("?Progress:UserString").at(0, 3, 141, 10),
                               string("").equate("?Progress:PctText").at(0, 30, 141, 10),
                               button("Cancel").equate("?Progress:Cancel").at(45, 42, 50, 15),
                           })});
}

} // namespace vx::resources
