// Resource module "vxta016": the form of one language-file entry.
#include "platform/ui/resource.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

using namespace vx::ui;

void registerVxta016() {
    registerResources(
        "vxta016",
        {
            window("ChangeLangEntry", "Update Translation Item")
                .hlp("~Editing_Language_Files")
                .resize()
                .at(0, 0, 300, 150)
                .controls({
                    image("~QUEST.ICO").equate("?ICON").at(8, 8, 16, 16),
                    prompt("Lookup Value:").at(30, 8, 60, 10),
                    sstring("@s255").equate("?LFQ:LOOKUP").at(30, 20, 230, 10),
                    prompt("Hot Key:").at(264, 8, 30, 10),
                    entry("@s1").equate("?LFQ:LUHOTKEY").disable().at(264, 20, 16, 12),
                    prompt("&Replacement Value:").at(30, 38, 80, 10),
                    text().equate("?LFQ:REPLACEMENT").at(30, 50, 230, 60),
                    prompt("H&ot Key:").at(264, 38, 30, 10),
                    entry("@s1").equate("?LFQ:REPHOTKEY").at(264, 50, 16, 12),
                    button("&Undo").equate("?UNDOBUTTON").tip("Undo changes").at(8, 128, 45, 14),
                    button("&Help")
                        .equate("?HELPBUTTON")
                        .hlp("UpdateTranslateItem")
                        .at(58, 128, 45, 14),
                    button("OK")
                        .equate("?OKBUTTON")
                        .isDefault()
                        .tip("Save changes to this item")
                        .at(196, 128, 45, 14),
                    button("Cancel")
                        .equate("?CANCELBUTTON")
                        .tip("Abandon changes to this item")
                        .at(246, 128, 45, 14),
                }),
        });
}

} // namespace vxta
