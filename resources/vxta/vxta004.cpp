// Resource module "vxta004": the form of one dictionary entry.
#include "platform/ui/resource.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

using namespace vx::ui;

void registerVxta004() {
    registerResources(
        "vxta004",
        {
            window("UpdateDictFile", "Update Dictionary")
                .mdi()
                .resize()
                .hlp("~Editing_Dictoinary_Files")
                .at(0, 0, 300, 140)
                .controls({
                    prompt("&Language:").at(8, 8, 58, 10),
                    entry("@s3").equate("?DCT:LANGUAGE").fill(0x8080FF).at(70, 8, 30, 12),
                    prompt("&Lookup:").at(8, 24, 58, 10),
                    entry("@s255").equate("?DCT:LOOKUP").at(70, 24, 200, 12),
                    entry("@s1").equate("?DCT:LUHOTKEY").at(274, 24, 18, 12),
                    prompt("&Replacement:").at(8, 40, 58, 10),
                    text().equate("?DCT:REPLACEMENT").at(70, 40, 200, 40),
                    entry("@s1").equate("?DCT:REPHOTKEY").at(274, 40, 18, 12),
                    prompt("Date &Added:").at(8, 86, 58, 10),
                    entry("@d6").equate("?DCT:ADDED").at(70, 86, 60, 12),
                    sstring("@s40").equate("?ACTIONMESSAGE").at(8, 104, 200, 10),
                    button("OK").equate("?OK").isDefault().at(148, 120, 45, 14),
                    button("Cancel").equate("?CANCEL").at(197, 120, 45, 14),
                    button("Help").equate("?HELP").std(STD_HelpIndex).at(246, 120, 45, 14),
                }),
        });
}

} // namespace vxta
