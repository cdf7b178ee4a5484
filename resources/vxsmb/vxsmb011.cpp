// Module vxsmb$vxsmb011: the data-path form of CtlF.
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmb011() {
    using namespace ui;
    registerResources(
        "vxsmb$vxsmb011",
        {window("P1$FORMWINDOW", "Data Path")
             .at(0, 0, 357, 141)
             .center()
             .mdi()
             .controls({
                 sheet(
                     {tab("Setup",
                          {prompt("VX Source Manager").at(12, 22, 120, 12).set(PROP_FontStyle, 700),
                           prompt("Enter the path to you data files.").at(12, 40, 200, 10),
                           prompt("&Path To Files:").at(12, 60, 56, 10),
                           entry("@s52")
                               .equate("?CTL:PATHTOFILES")
                               .at(70, 60, 250, 10)
                               .msg("Path resource app data files."),
                           button("...").equate("?LOOKUPPATH").at(324, 59, 16, 12),
                           sstring("@s40").equate("?ACTION").at(12, 80, 200, 10)})
                          .equate("?SETUPTAB")})
                     .equate("?SHEET")
                     .at(4, 4, 349, 110),
                 button("OK").equate("?OK").at(258, 120, 45, 14).isDefault(),
                 button("Cancel").equate("?CANCEL").at(306, 120, 45, 14),
             })});
}

} // namespace vx::resources
