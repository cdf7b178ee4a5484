// Module VXSMU$vxsmu002: the preferences window of UT:Setup.
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmu002() {
    using namespace ui;
    registerResources(
        "VXSMU$vxsmu002",
        {window("P1$WINDOW", "QZ Translation Assistant Setup")
             .at(0, 0, 301, 174)
             .center()
             .mdi()
             .controls({
                 list("86L(2)T@s250@").equate("?NAVLIST").at(4, 4, 90, 146),
                 sheet(
                     {
                         tab("Language",
                             {prompt("Select the preferred language for running this program.  "
                                     "This will not take affect until the program is restarted.")
                                  .equate("?LANGUAGEPROMPT")
                                  .at(104, 20, 186, 26),
                              option("&User Language",
                                     {radio("US English")
                                          .value("enu")
                                          .equate("?USENGLISH")
                                          .at(110, 58, 70, 10),
                                      radio("British English")
                                          .value("eng")
                                          .equate("?UKENGLISH")
                                          .at(110, 70, 70, 10),
                                      radio("French").value("fra").equate("?FRENCH").at(110, 82, 70,
                                                                                        10),
                                      radio("German").value("deu").equate("?GERMAN").at(200, 58, 70,
                                                                                        10),
                                      radio("Other").value("OTH").equate("?OTHER").at(200, 70, 70,
                                                                                      10)})
                                  .equate("?G:USERLANGUAGE")
                                  .at(104, 48, 186, 46),
                              group("Language File",
                                    {prompt("&File:").equate("?FILEPROMPT").at(110, 108, 20, 10),
                                     entry("@s254").equate("?G:VXSMLF").at(132, 108, 136, 10),
                                     button("...").equate("?LOOKUPFILE").at(272, 107, 14, 12)})
                                  .equate("?FILEGROUP")
                                  .at(104, 98, 186, 24),
                              check("&Apply Language Change")
                                  .equate("?G:RESTART")
                                  .at(104, 130, 120, 10)})
                             .equate("?LANGUAGETAB"),
                         tab("Processing Options",
                             {prompt(
                                  "Enter the prefered file extension when opening language files.  "
                                  "The default extension is LTF.")
                                  .at(104, 22, 186, 20),
                              prompt("Ltf Ext:").at(104, 46, 30, 10),
                              entry("@s3").equate("?G:LTFEXT").at(136, 46, 24, 10),
                              prompt("Check the box below to separate accelator keys from text.  "
                                     "This is an option when using the Typ Class Component.")
                                  .at(104, 66, 186, 20),
                              check("&Extract Hot Keys")
                                  .equate("?G:EXTRACTHOTKEYS")
                                  .at(104, 90, 100, 10)})
                             .equate("?PROCESSINGTAB"),
                         tab("Dictionary File",
                             {prompt("Enter the path to the default dictionary.  Note that QZ "
                                     "Verbanix "
                                     "uses an extension of LDF for dictionary files.")
                                  .at(104, 22, 186, 20),
                              prompt("&Dictionary &File:").at(104, 46, 60, 10),
                              entry("@s255").equate("?G:DCT").at(104, 58, 166, 10),
                              button("...").equate("?DCTBUTTON").at(272, 57, 14, 12)})
                             .equate("?DICTIONARYTAB"),
                     })
                     // The list chooses the page: three headers do not fit the sheet's width.
                     .noSheet()
                     .equate("?SHEET")
                     .at(98, 4, 198, 146),
                 button("OK").equate("?OK").at(200, 156, 45, 14).isDefault(),
                 button("Cancel").equate("?CANCEL").at(250, 156, 45, 14),
             })});
}

} // namespace vx::resources
