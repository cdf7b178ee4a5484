// Resource module "vxta028": the filter-text window.
#include "platform/ui/resource.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

using namespace vx::ui;

void registerVxta028() {
    vx::ui::registerResources(
        "vxta028", {
                       window("UT:FilterWindow", "Filter")
                           .center()
                           .at(0, 0, 220, 50)
                           .controls({
                               prompt("&Filter String: ").at(8, 10, 56, 10),
                               entry("@s255").equate("?L:FILTER").fill(0x8080FF).at(66, 8, 146, 12),
                               button("OK").equate("?OK").isDefault().at(126, 30, 40, 14),
                               button("Cancel").equate("?CANCEL").at(172, 30, 40, 14),
                           }),
                   });
}

} // namespace vxta
