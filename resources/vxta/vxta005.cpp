// Resource module "vxta005": the dictionary editor.
#include "platform/ui/resource.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

using namespace vx::ui;

void registerVxta005() {
    registerResources(
        "vxta005",
        {
            window("EditDictFile", "Browse the Dictionary File")
                .mdi()
                .resize()
                .hlp("~Editing_Dictionary_Files")
                .at(0, 0, 320, 184)
                .toolbar({button("&Filter Off").equate("?FILTERBTN").icon("~Filter.ico")})
                .controls({
                    list("110L(2)|M~Lookup~@s255@12C|M~~@s1@110L(2)|M~Replacement~@s255@12C|M~~@"
                         "s1@40R(2)|M~Added~@d6@")
                        .equate("?Browse:1")
                        .msg("Browsing Records")
                        .at(4, 4, 312, 154),
                    button("&Insert").equate("?INSERT").at(4, 164, 45, 14),
                    button("&Change").equate("?CHANGE").at(53, 164, 45, 14),
                    button("&Delete").equate("?DELETE").at(102, 164, 45, 14),
                    button("Close").equate("?CLOSE").at(222, 164, 45, 14),
                    button("Help").equate("?HELP").std(STD_HelpIndex).at(271, 164, 45, 14),
                }),
        });
}

} // namespace vxta
