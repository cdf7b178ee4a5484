// Module vxsmb$vxsmb001: the label form of UpdateLabels.
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmb001() {
    using namespace ui;
    registerResources(
        "vxsmb$vxsmb001",
        {window("P1$QUICKWINDOW", "Update the Labels File")
             .at(0, 0, 169, 98)
             .center()
             .mdi()
             .resize()
             .hlp("UpdateLabels")
             .controls({
                 prompt("&Label").at(8, 10, 40, 10),
                 text()
                     .equate("?LAB:LABEL")
                     .at(52, 8, 110, 20)
                     .msg("Label containing literal string"),
                 prompt("&Type:").equate("?TYPEPROMPT").at(8, 36, 40, 10),
                 dropList()
                     .equate("?LAB:TYPE")
                     .from("WinTitle|HelpItem|Message|ToolTip|Text|LBoxFmt|MenuItem|Menu|String|"
                           "Picture")
                     .at(52, 34, 80, 10),
                 check("&Exclude All Types For This Label").equate("?LAB:FLAGS").at(8, 54, 150, 10),
                 button("&Save").equate("?OK").at(20, 78, 45, 14).isDefault(),
                 button("Cancel").equate("?CANCEL").at(69, 78, 45, 14),
                 button("Help").equate("?HELP").at(118, 78, 45, 14).disable(),
             })});
}

} // namespace vx::resources
