// Resource module "vxta012": the language-code window.
#include "platform/ui/resource.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

using namespace vx::ui;

void registerVxta012() {
    vx::ui::registerResources(
        "vxta012", {
                       window("SetLanguageCode", "Set Language Code")
                           .center()
                           .at(0, 0, 160, 52)
                           .controls({
                               prompt("&Language Code:").at(8, 10, 60, 10),
                               entry("@s3").equate("?G:SLANGUAGE").at(76, 8, 30, 12),
                               button("OK").equate("?OK").isDefault().at(8, 32, 40, 14),
                               button("&Restore Last Entry").equate("?RESTORE").at(54, 32, 98, 14),
                           }),
                   });
}

} // namespace vxta
