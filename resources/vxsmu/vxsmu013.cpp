// Module VXSMU$vxsmu013: the project form of UT:ProF.
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmu013() {
    using namespace ui;
    registerResources(
        "VXSMU$vxsmu013",
        {window("P1$FORMWINDOW", "Project Name and Processing")
             .at(0, 0, 300, 262)
             .center()
             .mdi()
             .hlp("~PROJECT_FORM")
             .controls({
                 string("").equate("?ACTIONMESSAGE").at(8, 246, 150, 10),
                 sheet({tab("Project and Language File",
                            {group("Project Set",
                                   {prompt("Enter a name for a set of source code files.  "
                                           "Typically this would be a set for all source files "
                                           "in an application (including Mult-DLL "
                                           "applications).")
                                        .equate("?PROMPTTEXT")
                                        .at(14, 29, 272, 24),
                                    prompt("&Project:").at(14, 57, 50, 10),
                                    entry("@s20")
                                        .equate("?PRO:PROJECT")
                                        .at(70, 57, 100, 10)
                                        .fill(0x8080FF)})
                                 .at(8, 19, 284, 56),
                             group("Langauge Translationi File",
                                   {prompt("Enter or select the target Language Translation "
                                           "File.  When parsing source code, all strings found "
                                           "will be placed in this file.")
                                        .at(14, 87, 272, 20),
                                    button("&Select Existing File")
                                        .equate("?BUTTON3")
                                        .at(14, 109, 80, 14),
                                    button("&New Language File")
                                        .equate("?BUTTON4")
                                        .at(100, 109, 80, 14),
                                    prompt("Language File (LTF):").at(14, 129, 76, 10),
                                    entry("@s64")
                                        .equate("?PRO:RESOURCEFILENAME")
                                        .at(92, 129, 194, 10)
                                        .msg("Name of target resource file.")
                                        .fill(0x8080FF)})
                                 .at(8, 77, 284, 68),
                             group("Processing Flags",
                                   {prompt("If check boxes, only flagged files will be merged "
                                           "into a Language Translation File.")
                                        .at(14, 157, 272, 20),
                                    check("&Tagged Files Only")
                                        .equate("?PRO:TAGGEDFILES")
                                        .at(14, 179, 120, 10)
                                        .msg("Process tagged files only"),
                                    prompt("If checked, any existing data in the LTF file will "
                                           "be erased.")
                                        .at(14, 193, 272, 10),
                                    check("&Clear LTF File")
                                        .equate("?PRO:CLEARFILE")
                                        .at(14, 205, 120, 10)
                                        .msg("Clear existing resource file."),
                                    check("Extract &Pictures from Format Strings")
                                        .equate("?EXTRACTPICTURES")
                                        .at(14, 219, 200, 10)})
                                 .equate("?GROUP2")
                                 .at(8, 147, 284, 86)})
                            .equate("?SHEET1")})
                     .at(4, 4, 292, 236),
                 button("&OK").equate("?OK").at(194, 244, 45, 14).isDefault(),
                 button("Cancel").equate("?CANCEL").at(245, 244, 45, 14),
             })});
}

} // namespace vx::resources
