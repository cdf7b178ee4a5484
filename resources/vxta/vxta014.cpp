// Resource module "vxta014": the language-file editor.
#include "platform/ui/resource.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

using namespace vx::ui;

namespace {

ControlSpec typeRadio(const char* tip, const char* icon, int value, int index) {
    ControlSpec r = radio("").icon(icon).value(value).at(8 + index * 22, 10, 22, 14);
    if (*tip) r.tip(tip);
    return r;
}

} // namespace

void registerVxta014() {
    registerResources(
        "vxta014",
        {
            window("EditLangFile", "Browse Language File")
                .mdi()
                .resize()
                .hlp("~Editing_Language_Files")
                .at(0, 0, 315, 192)
                .controls({
                    option("&Display",
                           {
                               typeRadio("All items", "ASTERISK.ICO", 0, 0),
                               typeRadio("Strings", "STR.ICO", 1, 1),
                               typeRadio("Menu text", "MENU.ICO", 2, 2),
                               typeRadio("Menu items", "MENUITEM.ICO", 3, 3),
                               typeRadio("Messages", "MESSAGE.ICO", 4, 4),
                               typeRadio("Prompts", "TEXT.ICO", 5, 5),
                               typeRadio("Tool tips", "TIP.ICO", 6, 6),
                               typeRadio("Window titles", "WINTITLE.ICO", 7, 7),
                               typeRadio("List box headers", "LBOXFMT.ICO", 8, 8),
                               typeRadio("Help context strings", "HELPITEM.ICO", 9, 9),
                               typeRadio("", "Pic.ico", 11, 10),
                           })
                        .equate("?ITEMTOSHOW")
                        .at(4, 2, 250, 28),
                    button("&Filter Off").equate("?FILTERBTN").at(258, 8, 53, 16),
                    sheet({
                              tab("List by Lookup &Value", {}),
                              tab("List by &Replacement Value", {}),
                          })
                        .equate("?SORTORDER")
                        .at(4, 32, 307, 14),
                    list("130L(2)|MI~Lookup Value~@s255@12C|M~L~@s1@130L(2)|M~Replacement "
                         "Value~@s255@"
                         "12C~R~@s1@")
                        .equate("?LIST")
                        .at(4, 48, 307, 104),
                    entry("@s255").equate("?EDITINPLACESTRING").hide(),
                    button("Dictionary &Lookup")
                        .equate("?DICTIONARYBUTTON")
                        .tip("Lookup item from current dictionary")
                        .at(4, 156, 76, 14),
                    button("A&uto Dictionary")
                        .equate("?AUTODICTBUTTON")
                        .tip("Consolodates file against current dictionary")
                        .at(84, 156, 70, 14),
                    button("Au&to Edit")
                        .equate("?AUTOEDITBUTTON")
                        .tip("Allows automatic edit sequentially through file")
                        .at(158, 156, 56, 14),
                    prompt("Records:").equate("?RECORDSPROMPT").at(222, 158, 34, 10),
                    entry("@n12").equate("?RECORDSINQUEUE").skip().at(256, 156, 55, 12),
                    button("&Apply")
                        .equate("?APPLYBUTTON")
                        .tip("Apply changes to file")
                        .at(4, 174, 48, 14),
                    button("&Change")
                        .equate("?CHANGEBUTTON")
                        .tip("Change current item")
                        .at(56, 174, 48, 14),
                    button("&Delete")
                        .equate("?DELETEBUTTON")
                        .tip("Delete current item")
                        .at(108, 174, 48, 14),
                    button("E&xit")
                        .equate("?CANCELBUTTON")
                        .tip("Exit edit window")
                        .at(211, 174, 48, 14),
                    button("&Help").equate("?HELPBUTTON").tip("Help").at(263, 174, 48, 14),
                }),
        });
}

} // namespace vxta
