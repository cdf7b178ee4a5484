// Module vxsmp$vxsmp006: the progress window of the language-file copy and the conversions
// (PRO:CopyLangFile, PRO:TypTo, PRO:StrTo, PRO:GrpTo).
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmp006() {
    using namespace ui;
    registerResources(
        "vxsmp$vxsmp006",
        {window("VXSMP006$PROGRESSWINDOW", "Processing Records")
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
