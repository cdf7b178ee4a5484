// Module vxsmb$vxsmb002: the label map browse of BrowseLabels.
#include "platform/ui/keycodes.h"
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmb002() {
    using namespace ui;
    registerResources(
        "vxsmb$vxsmb002",
        {window("P1$QUICKWINDOW", "Browse the Labels File")
             .at(0, 0, 172, 204)
             .center()
             .mdi()
             .resize()
             .hlp("BrowseLabels")
             .controls({
                 list("80L(2)|M~Label~L(2)@s20@80L(2)|M~Type~L(2)@s19@")
                     .equate("?LIST")
                     .at(4, 4, 164, 160)
                     .msg("Browsing Records"),
                 button("&Add").equate("?INSERT").key(InsertKey).at(4, 168, 40, 14),
                 button("&Edit").equate("?CHANGE").key(CtrlKey + EnterKey).at(46, 168, 40, 14),
                 button("&Delete").equate("?DELETE").key(DeleteKey).at(88, 168, 40, 14),
                 button("Close").equate("?CLOSE").at(88, 186, 40, 14),
                 button("Help").equate("?HELP").at(130, 186, 38, 14).disable(),
             })});
}

} // namespace vx::resources
