// Module vxsmp$vxsmp002: the select list of language codes of PRO:SelectCodes.
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmp002() {
    using namespace ui;
    registerResources(
        "vxsmp$vxsmp002",
        {window("P1$QUICKWINDOW", "Browse the Codes File")
             .at(0, 0, 158, 188)
             .center()
             .mdi()
             .resize()
             .hlp("SelectCodes")
             .controls({
                 group("Select a Language Code",
                       {list("25L(2)|M~Cod~@s3@100L(2)|M~Descriptions~@s25@")
                            .equate("?LIST")
                            .at(8, 14, 142, 142)})
                     .at(4, 4, 150, 158),
                 button("&Select").equate("?SELECT").at(8, 168, 45, 14),
                 button("Close").equate("?CLOSE").at(57, 168, 45, 14),
                 button("Help").equate("?HELP").at(106, 168, 45, 14).std(STD_HelpIndex).disable(),
             })});
}

} // namespace vx::resources
