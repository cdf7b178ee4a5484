// Module vxsmb$vxsmb012: the dictionary browse of BrowseDictFile.
#include "platform/ui/keycodes.h"
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmb012() {
    using namespace ui;
    registerResources(
        "vxsmb$vxsmb012",
        {window("P1$QUICKWINDOW", "Browse the DictFile File")
             .at(0, 0, 417, 205)
             .center()
             .mdi()
             .resize()
             .hlp("BrowseDictFile")
             .toolbar({
                 prompt("&Language Code Filter:").at(4, 6, 80, 10),
                 entry("@s3").equate("?L:LANGUAGE").at(86, 6, 28, 10),
                 button("")
                     .equate("?LOOKUP")
                     .icon("ALTDOWN.ICO")
                     .tip("Mouse Look Up Button")
                     .at(116, 5, 14, 12),
                 button("&Filter Off").equate("?FILTERBTN").icon("Filter.ico").at(136, 2, 60, 18),
             })
             .controls({
                 list("46L(2)|M~Language~@s3@164L(2)|M~Lookup~@s255@8L(2)|M@s1@"
                      "130L(2)|M~Replacement~@s255@8L(2)|M@s1@80R(2)|M~Added~C(0)@d6@")
                     .equate("?BROWSE:1")
                     .msg("Browsing Records")
                     .at(4, 4, 409, 174),
                 button("&Add").equate("?INSERT:2").key(InsertKey).at(160, 184, 45, 14),
                 button("&Edit").equate("?CHANGE:2").key(CtrlKey + EnterKey).at(209, 184, 45, 14),
                 button("&Delete").equate("?DELETE:2").key(DeleteKey).at(258, 184, 45, 14),
                 button("E&xit").equate("?CLOSE").at(307, 184, 45, 14),
                 button("Help").equate("?HELP").std(STD_HelpIndex).at(356, 184, 45, 14).disable(),
             })});
}

} // namespace vx::resources
