// Module vxsmp$vxsmp020: the progress window of PRO:TranslatePictures.
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmp020() {
    using namespace ui;
    registerResources(
        "vxsmp$vxsmp020",
        {window("P1$PROGRESSWINDOW", "Processing Records")
             .at(0, 0, 142, 59)
             .center()
             .timer(1)
             .controls({
                 progress().equate("?Progress:Thermometer").at(15, 15, 111, 12),
                 string("").equate("?Progress:UserString").at(0, 3, 141, 10),
                 string("0% Completed").equate("?Progress:PctText").at(0, 30, 141, 10),
                 button("Cancel").equate("?Progress:Cancel").at(45, 42, 50, 15),
             })});
}

} // namespace vx::resources
