// Module VXSMU$vxsmu018: the filter window of UT:FilterWindow.
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmu018() {
    using namespace ui;
    registerResources(
        "VXSMU$vxsmu018",
        {window("P1$WINDOW", "Filter")
             .at(0, 0, 301, 41)
             .center()
             .modal()
             .controls({
                 prompt("&Filter String: ").at(4, 6, 50, 10),
                 entry("@s255").equate("?L:FILTER").at(56, 6, 240, 10),
                 button("OK").equate("?OK").at(200, 22, 45, 14).isDefault(),
                 button("Cancel").equate("?CANCEL").at(250, 22, 45, 14).std(STD_Close),
             })});
}

} // namespace vx::resources
