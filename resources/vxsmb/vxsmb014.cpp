// Module vxsmb$vxsmb014: the language code browse of BrowseCODES.
#include "platform/ui/keycodes.h"
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmb014() {
    using namespace ui;
    registerResources(
        "vxsmb$vxsmb014",
        {window("P1$QUICKWINDOW", "Language Codes")
             .at(0, 0, 225, 205)
             .center()
             .mdi()
             .resize()
             .controls({
                 list("25L(2)|M~Code~@s3@80L(2)|M~Descriptions~@s25@")
                     .equate("?LIST")
                     .at(4, 4, 217, 160),
                 button("&Select").equate("?SELECT").at(4, 168, 40, 14),
                 button("&Add").equate("?INSERT").key(InsertKey).at(92, 168, 40, 14),
                 button("&Edit").equate("?CHANGE").key(CtrlKey + EnterKey).at(136, 168, 40, 14),
                 button("&Delete").equate("?DELETE").key(DeleteKey).at(180, 168, 40, 14),
                 button("E&xit").equate("?CLOSE").at(136, 186, 40, 14),
                 button("Help").equate("?HELP").at(180, 186, 40, 14).disable(),
             })});
}

} // namespace vx::resources
