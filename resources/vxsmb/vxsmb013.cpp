// Module vxsmb$vxsmb013: the dictionary form of UpdateDictFile.
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmb013() {
    using namespace ui;
    registerResources(
        "vxsmb$vxsmb013",
        {window("P1$QUICKWINDOW", "Update the DictFile File")
             .at(0, 0, 300, 128)
             .center()
             .mdi()
             .resize()
             .hlp("UpdateDictFile")
             .controls({
                 group("Update Dictionary Record",
                       {
                           prompt("Language:").at(10, 16, 82, 10),
                           entry("@s3").equate("?DCT:LANGUAGE").at(96, 16, 30, 10),
                           button("")
                               .equate("?LOOKUP")
                               .icon("ALTDOWN.ICO")
                               .tip("Mouse Look Up Button")
                               .at(128, 15, 14, 12),
                           prompt("Lookup:").at(10, 30, 82, 10),
                           entry("@s255").equate("?DCT:LOOKUP").at(96, 30, 188, 10),
                           prompt("L&ookup Hot Key").at(10, 44, 82, 10),
                           entry("@s1").equate("?DCT:LUHOTKEY").at(96, 44, 14, 10),
                           prompt("Replacement:").at(10, 58, 82, 10),
                           entry("@s255").equate("?DCT:REPLACEMENT").at(96, 58, 188, 10),
                           prompt("R&eplacement Hot Key").at(10, 72, 82, 10),
                           entry("@s1").equate("?DCT:REPHOTKEY").at(96, 72, 14, 10),
                           prompt("Added:").at(10, 86, 82, 10),
                           entry("@d6").equate("?DCT:ADDED").at(96, 86, 60, 10),
                       })
                     .at(4, 2, 292, 102),
                 button("OK").equate("?OK").at(153, 108, 45, 14).isDefault(),
                 button("Cancel").equate("?CANCEL").at(202, 108, 45, 14),
                 button("Help").equate("?HELP").std(STD_HelpIndex).at(251, 108, 45, 14).disable(),
             })});
}

} // namespace vx::resources
