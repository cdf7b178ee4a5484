// Resource module "vxta003": the main frame with its menus, toolbar and status bar.
#include "platform/ui/resource.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

using namespace vx::ui;

void registerVxta003() {
    registerResources(
        "vxta003",
        {
            application("P1$APPFRAME", "QZ Translation Assistant")
                .at(0, 0, 480, 300)
                .maximize()
                .resize()
                .timer(300)
                .icon("BOOKS01.ICO")
                .status({-1, 110, 110, 150, 50})
                .menubar({
                    menu("&File",
                         {
                             item("P&rint Setup...").msg("Setup Printer").std(STD_PrintSetup),
                             item("&Preferences...")
                                 .equate("?PREFERENCES")
                                 .msg("Change the program's settings"),
                             item("E&xit").equate("?EXIT").msg("Exit this application"),
                         }),
                    menu("&Language File",
                         {
                             item("&Set Language Code").equate("?SETLANGUAGECODE"),
                             item("&Open Language File")
                                 .equate("?OPENLANGFILE")
                                 .msg("Open language file"),
                             item("&Edit Language File")
                                 .equate("?EDITLANGFILE")
                                 .msg("Edit language file"),
                             item("&Close Language File")
                                 .equate("?CLOSELANGFILE")
                                 .msg("Abandon language file"),
                             item("&Save Language File")
                                 .equate("?SAVELANGFILE")
                                 .msg("Save language file"),
                             item("&Print Language File")
                                 .equate("?PRINTLANGFILE")
                                 .msg("Print language file"),
                             item("&Import Strings from Source File")
                                 .equate("?IMPORTSTRINGS")
                                 .msg("Get TranslateString() Source Strings"),
                         }),
                    menu("&Dictionary File",
                         {
                             item("&New Dictionary File")
                                 .equate("?NEWDICTFILE")
                                 .msg("Create new dictionary"),
                             item("&Open Dictionary File")
                                 .equate("?OPENDICTFILE")
                                 .msg("Assign existing dictionary"),
                             item("&Edit Dictionary File")
                                 .equate("?EDITDICTFILE")
                                 .msg("Edit dictionary file"),
                             item("&Print Dictionary File")
                                 .equate("?PRINTDICTFILE")
                                 .msg("Print dictionary file"),
                         }),
                    menu("&Edit",
                         {
                             item("&Copy")
                                 .equate("?COPY")
                                 .msg("Copy to the clipboard")
                                 .std(STD_Copy),
                             item("Cu&t").equate("?CUT").msg("Cut to the clipboard").std(STD_Cut),
                             item("&Paste")
                                 .equate("?PASTE")
                                 .msg("Paste from the clipboard")
                                 .std(STD_Paste),
                         }),
                    menu("&Window",
                         {
                             item("T&ile")
                                 .msg("Arrange the windows side by side")
                                 .std(STD_TileWindow),
                             item("&Cascade")
                                 .msg("Arrange the windows overlapped")
                                 .std(STD_CascadeWindow),
                             item("&Arrange Icons").msg("Arrange the icons").std(STD_ArrangeIcons),
                         }),
                    menu("&Help",
                         {
                             item("&Contents")
                                 .msg("View the contents of the help file")
                                 .std(STD_HelpIndex),
                             item("&Search for Help On...")
                                 .msg("Search for help on a subject")
                                 .std(STD_HelpSearch),
                             item("&How to Use Help").msg("How to use help").std(STD_HelpOnHelp),
                             item("&About").equate("?ABOUT").msg("About this program"),
                         }),
                })
                .toolbar({
                    button("").equate("?SETUPBUTTON").icon("SETUP.ICO").tip("Setup"),
                    button("")
                        .equate("?OPENLANGBUTTON")
                        .icon("LFOPEN.ICO")
                        .tip("Select languagge file"),
                    button("")
                        .equate("?EDITLANGBUTTON")
                        .icon("LFEDIT.ICO")
                        .tip("Edit language file"),
                    button("")
                        .equate("?SAVELANGBUTTON")
                        .icon("LFSAVE.ICO")
                        .tip("Save language file"),
                    button("")
                        .equate("?PRINTLANGBUTTON")
                        .icon("LFPRINT.ICO")
                        .tip("Print language file"),
                    button("")
                        .equate("?NEWDICTBUTTON")
                        .icon("DCTNEW.ICO")
                        .tip("New dictionary file"),
                    button("")
                        .equate("?OPENDICTBUTTON")
                        .icon("DCTOPEN.ICO")
                        .tip("Select dictionary file"),
                    button("")
                        .equate("?EDITDICTBUTTON")
                        .icon("DCTEDIT.ICO")
                        .msg("Open dictionary file")
                        .tip("Edit dictionary file"),
                    button("")
                        .equate("?PRINTDICTBUTTON")
                        .icon("DCTPRINT.ICO")
                        .tip("Print dictionary file"),
                    separator(),
                    separator(),
                    button("Language")
                        .equate("?LANGUAGEBUTTON")
                        .icon("LANGUAGE.ICO")
                        .tip("Language code\n(Use by Dictionary)"),
                    separator(),
                    separator(),
                }),
        });
}

} // namespace vxta
