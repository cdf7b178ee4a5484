// Module vxsmb$vxsmb020: the language-file browse of BrowseLTF.
#include "platform/ui/keycodes.h"
#include "platform/ui/resource.h"

namespace vx::resources {

namespace {

ui::ControlSpec typeRadio(const char* value, const char* icon, const char* message, const char* tip,
                          int index) {
    return ui::radio("").icon(icon).value(value).msg(message).tip(tip).at(4 + index * 20, 2, 18,
                                                                          16);
}

} // namespace

void registerVxsmb020() {
    using namespace ui;
    registerResources(
        "vxsmb$vxsmb020",
        {window("P1$BROWSEWINDOW", "Browse the Language Translation File")
             .at(0, 0, 440, 228)
             .center()
             .icon("Lion.ico")
             .hlp("BrowseLTF")
             .resize()
             .maximize()
             .toolbar({
                 option(
                     "",
                     {
                         typeRadio("All", "Asterisk.ico",
                                   "Display all source and replacement strings",
                                   "Display all source and replacement strings", 0),
                         typeRadio("Picture", "Pic.ico", "Display \"Clarion Picture Tokens\"",
                                   " Display \"Clarion Picture Tokens\"", 1),
                         typeRadio("String", "Str.ico", "Display \"Strings\"",
                                   "Display \"Strings\"", 2),
                         typeRadio("LBoxFmt", "Lboxfmt.ico", "Display \"List Box Headers\"",
                                   "Display \"List Box Headers\"", 3),
                         typeRadio("Text", "Text.ico", "Display \"Text Strings\"",
                                   "Display \"Text Strings\"", 4),
                         typeRadio("Message", "Message.ico", "Display \"Message Strings\" ",
                                   "Display \"Message Strings\" ", 5),
                         typeRadio("HelpItem", "Helpitem.ico", "Display \"Help ID's\"",
                                   "Display \"Help ID's\"", 6),
                         typeRadio("ToolTip", "Tip.ico", "Display \"Tool Tips\"",
                                   "Display \"Tool Tips\"", 7),
                         typeRadio("WinTitle", "Wintitle.ico", "Display \"Window  Titles\"",
                                   "Display \"Window  Titles\"", 8),
                         typeRadio("Menu", "Menu.ico", "Display \"Menus\"", "Display \"Menus\"", 9),
                         typeRadio("MenuItem", "Menuitem.ico", "Dislay \"Menu Items\"",
                                   "Dislay \"Menu Items\"", 10),
                     })
                     .equate("?L:ENTRYTYPE")
                     .at(2, 0, 224, 20),
                 button("Fi&lter Off").equate("?FILTERBTN").icon("Filter.ico").at(230, 2, 60, 16),
                 panel().equate("?PANEL1").at(294, 0, 2, 20),
                 region().equate("?REGION1").at(298, 0, 2, 20),
                 group("&Replacement Filter",
                       {check("No &Replacement").equate("?L:EMPTY").at(308, 8, 70, 10)})
                     .at(302, 0, 84, 20),
             })
             .controls({
                 group("Language File (Case Sensitive Sort)",
                       {
                           list("[176L(2)|MI~All Source Strings~@s255@20L(2)|M~Acc~@s1@]|M~Source "
                                "Strings and Accelerator Keys~[176L(2)|M~Replacement~@s255@"
                                "20L(2)|M~Acc~@s1@]|M~Replacement Strings and Accelerator Keys~")
                               .equate("?BROWSE:1")
                               .msg("Browsing Records")
                               .at(8, 12, 424, 170),
                       })
                     .equate("?LISTGROUP")
                     .at(4, 2, 432, 186),
                 button("&Pictures").equate("?PICBUTTON").icon("Pic.ico").at(4, 192, 60, 16),
                 button("&Add").equate("?INSERT:2").key(InsertKey).at(172, 192, 50, 16),
                 button("&Edit").equate("?CHANGE:2").key(CtrlKey + EnterKey).at(226, 192, 50, 16),
                 button("&Delete").equate("?DELETE:2").key(DeleteKey).at(280, 192, 50, 16),
                 button("Close").equate("?CLOSE").at(334, 192, 50, 16),
                 button("Help").equate("?HELP").std(STD_HelpIndex).at(388, 192, 48, 16).disable(),
             })});
}

} // namespace vx::resources
