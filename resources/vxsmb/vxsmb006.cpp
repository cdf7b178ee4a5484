// Module vxsmb$vxsmb006: the project browse of ProB, with its actions menu and toolbar.
#include "platform/ui/keycodes.h"
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmb006() {
    using namespace ui;
    constexpr int kShift = ShiftKey;
    registerResources(
        "vxsmb$vxsmb006",
        {window("P1$BROWSEWINDOW", "Browse Projects")
             .at(0, 0, 417, 204)
             .mdi()
             .resize()
             .hlp("~PROJECT_BROWSE")
             .msg("Project listing.")
             .menubar({menu("&Actions",
                            {item("Browse &Text File List").equate("?BROWSEFILELIST"),
                             item("&Create Language File").equate("?CREATELANGFILE"),
                             item("&Browse Language File").equate("?BROWSELANGFILE"),
                             item("Create &New Tps Language Records").equate("?NEWLANGRECORDS"),
                             item("&Merge Source Files").equate("?MERGESOURCEFILES"), separator(),
                             item("&Rebuild Highlight Language File").equate("?REBUILDLANGFILE")})
                           .equate("?ACTIONS")})
             .toolbar({
                 button("SH+F2 Files")
                     .equate("?FILESBUTTON")
                     .at(4, 2, 58, 24)
                     .key(kShift + functionKey(2))
                     .msg("Browse and tag list of text resource files.")
                     .tip("Browse Text Files")
                     .icon("LINES.ICO"),
                 panel().equate("?PANEL1").at(64, 2, 2, 24),
                 button("SH+F3 Merge")
                     .equate("?MERGEBUTTON")
                     .at(68, 2, 58, 24)
                     .key(kShift + functionKey(3))
                     .msg("Merge Resource Files in tps file.")
                     .tip("Merge Text Files")
                     .icon("MERGE.ICO"),
                 panel().equate("?PANEL2").at(128, 2, 2, 24),
                 button("SH+F4 View")
                     .equate("?VIEWBUTTON")
                     .at(132, 2, 58, 24)
                     .key(kShift + functionKey(4))
                     .msg("Browse tps resource file.")
                     .tip("Browse Tps Resource File")
                     .icon("View.ico"),
                 panel().equate("?PANEL3").at(192, 2, 2, 24),
                 button("SH+F5 Copy")
                     .equate("?COPYBUTTON")
                     .at(196, 2, 58, 24)
                     .key(kShift + functionKey(5))
                     .msg("Create Variables for New Language")
                     .tip("Duplicate Tps Resource File")
                     .icon("COPIES.ICO"),
                 panel().equate("?PANEL4").at(256, 2, 2, 24),
                 // No key: unlike the four buttons before it, Shift+F6 does nothing here.
                 button("SH+F6 Default")
                     .equate("?DEFAULTBUTTON")
                     .at(260, 2, 58, 24)
                     .icon("Pic.ico"),
                 button("&Filter Off").equate("?FILTERBTN").at(320, 2, 58, 24).icon("Filter.ico"),
             })
             .controls({
                 list("87L(2)|M~Project Name~@s20@160L(2)|M~Resource File Name~@s64@")
                     .equate("?LIST")
                     .msg("Project list.")
                     .at(4, 4, 409, 174),
                 button("&Select")
                     .equate("?SELECT")
                     .msg("Select a record.")
                     .tip("Select")
                     .icon("Find.ico")
                     .at(4, 184, 45, 14),
                 button("&Add")
                     .equate("?INSERT")
                     .key(InsertKey)
                     .msg("Insert a record.")
                     .tip("Insert")
                     .icon("INSERT.ICO")
                     .at(224, 184, 45, 14),
                 button("&Edit")
                     .equate("?CHANGE")
                     .key(CtrlKey + EnterKey)
                     .msg("Change a record.")
                     .tip("Change")
                     .icon("Edit.ICO")
                     .at(272, 184, 45, 14),
                 button("&Delete")
                     .equate("?DELETE")
                     .key(DeleteKey)
                     .msg("Delete a record.")
                     .tip("Delete")
                     .icon("DELETE.ICO")
                     .at(320, 184, 45, 14),
                 button("E&xit")
                     .equate("?CLOSE")
                     .msg("Close window.")
                     .tip("Close")
                     .icon("Exits.ICO")
                     .at(368, 184, 45, 14),
             })});
}

} // namespace vx::resources
