// The setup window: a navigation list on the left, a sheet without tab headers on the right.
#include "platform/ui/resource.h"
#include "resources/vxev/vxev_resources.h"

namespace vxev::resources {

using namespace vx::ui;

void registerSetupWindow() {
    registerResources(
        "vxev018",
        {
            window("UT:Setup", "QZ Environment Utility Setup")
                .center()
                .at(0, 0, 330, 190)
                .controls({
                    list("86L(2)T@s30@").equate("?NAVLIST").at(4, 4, 90, 160),
                    sheet(
                        {
                            tab("Title",
                                {
                                    prompt("QZ Environment Utility")
                                        .equate("?TITLEPROMPT")
                                        .at(110, 20, 200, 14),
                                    // The link labels: pressed, they open their targets.
                                    button("QZ Software on the web")
                                        .equate("?WEBLINK")
                                        .at(110, 50, 120, 12),
                                    button("Write to support")
                                        .equate("?MAILLINK")
                                        .at(110, 66, 120, 12),
                                })
                                .equate("?TAB:TITLE"),
                            tab("QZTATF",
                                {
                                    prompt(
                                        "Select the preferred language for running this program.  "
                                        "This will not take affect until the program is restarted.")
                                        .at(110, 10, 210, 20),
                                    option("&User Language",
                                           {
                                               radio("US English").value("enu").at(116, 44, 90, 10),
                                               radio("British English")
                                                   .value("eng")
                                                   .at(116, 56, 90, 10),
                                               radio("French").value("fra").at(116, 68, 90, 10),
                                               radio("German").value("deu").at(116, 80, 90, 10),
                                               radio("Other").value("OTH").at(116, 92, 90, 10),
                                           })
                                        .equate("?USERLANGUAGE")
                                        .at(110, 34, 210, 72),
                                    group(
                                        "",
                                        {
                                            prompt("&File:")
                                                .equate("?LTFPROMPT")
                                                .at(116, 114, 20, 10),
                                            entry("@s254")
                                                .equate("?G:VXSMLF")
                                                .at(138, 114, 160, 10),
                                            button("...").equate("?LOOKUPLTF").at(302, 113, 14, 12),
                                        })
                                        .equate("?LTFGROUP")
                                        .at(110, 108, 210, 22),
                                    check("&Apply Language Change")
                                        .equate("?G:RESTART")
                                        .at(110, 136, 120, 10),
                                })
                                .equate("?TAB:LANGUAGE"),
                            tab("Processing",
                                {
                                    prompt(
                                        "Enter the prefered file extension when opening language "
                                        "files.  The default extension is \"Typ\".")
                                        .at(110, 10, 210, 20),
                                    prompt("Language File Ext:").at(110, 40, 70, 10),
                                    entry("@s3").equate("?G:LTFEXT").at(184, 40, 30, 10),
                                })
                                .equate("?TAB:PROCESSING"),
                            tab("Dct",
                                {
                                    prompt(
                                        "Enter the path to the default dictionary.  Note that QZ "
                                        "Verbanix uses an extension of LDF for dictionary files.")
                                        .at(110, 10, 210, 20),
                                    prompt("&Dictionary &File:").at(110, 40, 70, 10),
                                    button("...").equate("?SELECTDICTIONARY").at(302, 53, 14, 12),
                                    entry("@s255").equate("?G:DICTFILE").at(110, 54, 188, 10),
                                })
                                .equate("?TAB:DCT"),
                        })
                        .noSheet()
                        .equate("?SHEET")
                        .at(100, 4, 226, 160),
                    button("OK").equate("?OK").isDefault().at(226, 170, 45, 14),
                    button("Cancel").equate("?CANCEL").at(278, 170, 45, 14),
                }),
        });
}

} // namespace vxev::resources
