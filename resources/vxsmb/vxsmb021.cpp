// Module vxsmb$vxsmb021: the language-file form of UpdateLTF.
#include "platform/ui/resource.h"

namespace vx::resources {

namespace {

ui::ControlSpec typeRadio(const char* value, const char* icon, const char* tip, int index) {
    return ui::radio("").icon(icon).value(value).msg(tip).tip(tip).at(30 + index * 28, 112, 26, 16);
}

} // namespace

void registerVxsmb021() {
    using namespace ui;
    registerResources(
        "vxsmb$vxsmb021",
        {window("P1$FORMWINDOW", "")
             .at(0, 0, 336, 178)
             .center()
             .hlp("UpdateLTF")
             .resize()
             .controls({
                 group("Edit Language File",
                       {
                           prompt("Entries in this file can change text in windows and reports.")
                               .at(10, 14, 300, 10),
                           prompt("&Source String:").at(10, 30, 70, 10),
                           entry("@s255").equate("?LTF:LOOKUP").at(96, 30, 228, 10),
                           prompt("&Accelerator Key:")
                               .equate("?LTF:LUHOTKEY:PROMPT")
                               .at(10, 46, 70, 10),
                           entry("@s1").equate("?LTF:LUHOTKEY").at(96, 46, 14, 10),
                           prompt("&Replacemment").at(10, 62, 70, 10),
                           entry("@s255").equate("?LTF:REPLACEMENT").at(96, 62, 228, 10),
                           prompt("Rep. Accelerator Key:")
                               .equate("?LTF:REPHOTKEY:PROMPT")
                               .at(10, 78, 84, 10),
                           entry("@s1").equate("?LTF:REPHOTKEY").at(96, 78, 14, 10),
                           option("&Entry Type",
                                  {
                                      typeRadio("String", "Str.ico", "String", 0),
                                      typeRadio("Text", "Text.ico", "Text: Prompts and buttons", 1),
                                      typeRadio("Message", "Message.ico",
                                                "Messages (stutus bar text)", 2),
                                      typeRadio("ToolTip", "Tip.ico", "Tooltips", 3),
                                      typeRadio("Menu", "Menu.ico", "Window menus", 4),
                                      typeRadio("MenuItem", "Menuitem.ico", "Menu items", 5),
                                      typeRadio("WinTitle", "Wintitle.ico", "Window captions", 6),
                                      typeRadio("HelpItem", "Helpitem.ico", "Help identifiers", 7),
                                      typeRadio("LBoxFmt", "Lboxfmt.ico", "List box headers", 8),
                                      typeRadio("Picture", "Pic.ico", "Clarion picture tokens", 9),
                                  })
                               .equate("?LTF:ENTRYTYPE")
                               .at(26, 98, 286, 34),
                           prompt("Entry Types are:  String, text, messages, tips, menus, menu "
                                  "items, window titles, help items, list box headers, and "
                                  "pictures.")
                               .at(10, 136, 316, 18),
                       })
                     .equate("?FORMGROUP")
                     .at(4, 2, 328, 156),
                 button("OK").equate("?OK").at(176, 160, 50, 15).isDefault(),
                 button("Cancel").equate("?CANCEL").at(230, 160, 50, 15),
                 button("Help").equate("?HELP").std(STD_HelpIndex).at(284, 160, 48, 15).disable(),
             })});
}

} // namespace vx::resources
