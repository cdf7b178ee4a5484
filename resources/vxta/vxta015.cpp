// Resource module "vxta015": the automatic editing form.
#include "platform/ui/resource.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

using namespace vx::ui;

void registerVxta015() {
    registerResources(
        "vxta015",
        {
            window("AutoEdit", "Update Translation Item - Auto Edit Mode")
                .mdi()
                .resize()
                .hlp("~Editing_Language_Files")
                .at(0, 0, 300, 156)
                .controls({
                    image("~QUEST.ICO").equate("?ICON").at(8, 8, 16, 16),
                    prompt("Lookup Value:").at(30, 8, 60, 10),
                    sstring("@s64").equate("?LFQ:LOOKUP").at(30, 20, 230, 10),
                    prompt("Hot Key:").at(264, 8, 30, 10),
                    entry("@s1").equate("?LFQ:LUHOTKEY").disable().at(264, 20, 16, 12),
                    prompt("&Replacement Value:").at(30, 38, 80, 10),
                    text().equate("?LFQ:REPLACEMENT").at(30, 50, 230, 60),
                    prompt("H&ot Key:").at(264, 38, 30, 10),
                    entry("@s1").equate("?LFQ:REPHOTKEY").at(264, 50, 16, 12),
                    prompt("&Record Number:").equate("?RECORDPROMPT").at(30, 116, 70, 10),
                    sstring("@n06").equate("?QUEUEPOINTER").at(102, 116, 32, 10),
                    prompt("of").equate("?OFPROMPT").at(136, 116, 10, 10),
                    sstring("@n06").equate("?RECORDSINQUEUE").at(148, 116, 32, 10),
                    button("&Help")
                        .equate("?HELPBUTTON")
                        .hlp("UpdateTranslateItem")
                        .at(8, 134, 45, 14),
                    button("&Previous")
                        .equate("?PREVIOUSBUTTON")
                        .tip("Save this and get previous record")
                        .at(146, 134, 45, 14),
                    button("&Next")
                        .equate("?NEXTBUTTON")
                        .isDefault()
                        .tip("Save this and get next record")
                        .at(196, 134, 45, 14),
                    button("&Stop")
                        .equate("?CANCELBUTTON")
                        .tip("Stop Auto Edit")
                        .at(246, 134, 45, 14),
                }),
        });
}

} // namespace vxta
