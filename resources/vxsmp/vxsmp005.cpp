// Module vxsmp$vxsmp005: the progress window of the project run (PRO:FileListP).
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmp005() {
    using namespace ui;
    registerResources(
        "vxsmp$vxsmp005",
        {window("P1$PROGRESSWINDOW", "Processing Records")
             .at(0, 0, 319, 67)
             .center()
             .timer(1)
             .controls({
                 group("", {}).at(4, 2, 311, 44),
                 progress().equate("?Progress:Thermometer").at(12, 24, 295, 12),
                 string("").equate("?Progress:UserString").at(8, 8, 303, 10),
                 string("0% Completed").equate("?Progress:PctText").at(8, 50, 200, 10),
                 button("Cancel").equate("?Progress:Cancel").at(260, 49, 50, 15),
             })});
}

} // namespace vx::resources
