// Module vxsmp$vxsmp003: the progress window of the source import (PRO:ImportSource).
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmp003() {
    using namespace ui;
    registerResources(
        "vxsmp$vxsmp003",
        {window("VXSMP003$PROGRESSWINDOW", "Processing Records")
             .at(0, 0, 259, 58)
             .center()
             .timer(1)
             .controls({
                 group("", {}).at(4, 2, 251, 36),
                 progress().equate("?Progress:Thermometer").at(12, 20, 235, 12),
                 string("").equate("?Progress:UserString").at(8, 7, 243, 10),
                 string("0% Completed").equate("?Progress:PctText").at(8, 41, 160, 10),
                 button("Cancel").equate("?Progress:Cancel").at(200, 40, 50, 15),
             })});
}

} // namespace vx::resources
