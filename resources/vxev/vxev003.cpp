// The application frame.
#include "platform/ui/resource.h"
#include "resources/vxev/vxev_resources.h"

namespace vxev::resources {

using namespace vx::ui;

void registerFrame() {
    registerResources(
        "vxev003",
        {
            application("Main", "QZ Environment Utility")
                .at(0, 0, 460, 260)
                .maximize()
                .timer(100)
                .icon("ENV.ICO")
                .status({-1, 160})
                .menubar({
                    menu("&File",
                         {
                             item("&Preferences...").equate("?PREFERENCES").msg("Program settings"),
                             item("P&rint Setup...").std(STD_PrintSetup).msg("Setup Printer"),
                             item("E&xit")
                                 .equate("?EXIT")
                                 .msg("Exit this application")
                                 .std(STD_Close),
                         }),
                    menu("&Edit",
                         {
                             item("Cu&t").std(STD_Cut).msg("Remove item to Windows Clipboard"),
                             item("&Copy").std(STD_Copy).msg("Copy item to Windows Clipboard"),
                             item("&Paste").std(STD_Paste).msg(
                                 "Paste contents of Windows Clipboard"),
                         }),
                    menu("&International Files",
                         {
                             item("&Environment Files")
                                 .equate("?ENVIRONMENTFILES")
                                 .msg("Create and maintain environment files"),
                             item("&NLS Files").equate("?NLSFILES").msg("Create NLS files"),
                         }),
                    menu("&Dictionary",
                         {
                             item("&Open Dictionary File")
                                 .equate("?OPENDICTIONARY")
                                 .msg("Select the dictionary"),
                             item("&Edit Dictionary File")
                                 .equate("?EDITDICTIONARY")
                                 .msg("Maintain the dictionary"),
                         }),
                    menu("&Window",
                         {
                             item("T&ile").std(STD_TileWindow).msg("Make all open windows visible"),
                             item("&Cascade").std(STD_CascadeWindow).msg("Stack all open windows"),
                             item("&Arrange Icons")
                                 .std(STD_ArrangeIcons)
                                 .msg("Align all window icons"),
                         }),
                    menu("&Help",
                         {
                             item("&Contents")
                                 .std(STD_HelpIndex)
                                 .msg("View the contents of the help file"),
                             item("&Search for Help On...")
                                 .std(STD_HelpSearch)
                                 .msg("Search for help on a subject"),
                             item("&How to Use Help")
                                 .std(STD_HelpOnHelp)
                                 .msg("How to use Windows Help"),
                             item("&About").equate("?ABOUT").msg("About this program"),
                         }),
                }),
        });
}

} // namespace vxev::resources
