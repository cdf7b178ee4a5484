// Module vxsmp$vxsmp008: the translation file wizard of PRO:Convert. The sheet shows no tab
// headers: the wizard's own Back and Next buttons move between its pages.
#include "platform/ui/resource.h"

namespace vx::resources {

namespace {

using namespace ui;

// The frame and the two prompts that every page but the first shows; the program fills them
// for the conversion chosen.
ControlSpec page(const std::string& name, std::string caption, std::vector<ControlSpec> controls) {
    std::vector<ControlSpec> inside{
        prompt("").equate("?" + name + "PROMPT1").at(18, 30, 256, 10),
        prompt("").equate("?" + name + "PROMPT2").at(18, 42, 256, 18),
    };
    for (auto& c : controls) inside.push_back(std::move(c));
    return group(std::move(caption), std::move(inside))
        .equate("?" + name + "GROUP")
        .at(10, 18, 272, 78);
}

} // namespace

void registerVxsmp008() {
    registerResources(
        "vxsmp$vxsmp008",
        // Titled as its heading: a window without a title is shown under the program's name.
        {window("P1$WINDOW", "Translation File Wizard")
             .at(0, 0, 292, 122)
             .center()
             .controls({
                 string("Translation File Wizard")
                     .equate("?HEADING")
                     .at(8, 4, 200, 10)
                     .set(PROP_FontStyle, 700),
                 sheet(
                     {
                         tab("Intro",
                             {prompt("This wizard can copy files to files of different formats.  "
                                     "Files types can be QZ Polyglint String, Type, or  "
                                     "Translation Groups (TRN) files.")
                                  .at(10, 18, 272, 20),
                              option("&What are the Source and Target File Types?",
                                     {radio("&1 TYP to STR").value(1).at(18, 52, 84, 10),
                                      radio("&2 TYP to TRN").value(2).at(18, 64, 84, 10),
                                      radio("&3 STR to TYP").value(3).at(18, 76, 84, 10),
                                      radio("&4 STR to TRN").value(4).at(108, 52, 84, 10),
                                      radio("&5 TRN to TYP").value(5).at(108, 64, 84, 10),
                                      radio("&6 TRN to STR").value(6).at(108, 76, 84, 10),
                                      radio("7 TRN to TRN").value(7).at(198, 52, 80, 10),
                                      radio("8 Merge STRs").value(9).at(198, 64, 80, 10),
                                      radio("9 Merge TYPs").value(8).at(198, 76, 80, 10)})
                                  .equate("?L:CHOICE")
                                  .at(10, 40, 272, 52)})
                             .equate("?INTROTAB"),
                         tab("Open",
                             {page(
                                 "OPEN", "Select the Source File",
                                 {prompt("File:").at(18, 66, 50, 10),
                                  entry("@s20").equate("?LDS").at(70, 66, 100, 10).disable(),
                                  button("&Select...").equate("?SOURCEBTN").at(176, 64, 50, 14)})})
                             .equate("?OPENTAB"),
                         tab("Save",
                             {page(
                                 "SAVE", "Select the Target file.",
                                 {prompt("&Target File:").at(18, 66, 50, 10),
                                  entry("@s20").equate("?LDT").at(70, 66, 100, 10).disable(),
                                  button("S&elect...").equate("?TARGETBTN").at(176, 64, 50, 14)})})
                             .equate("?SAVETAB"),
                         tab("Trn", {page("TRN", "TRN File Type",
                                          {option("&TRN File Type",
                                                  {radio("PString -- Single Entry")
                                                       .value(1)
                                                       .at(24, 70, 170, 10),
                                                   radio("PString -- Source/Replacement Pairs")
                                                       .value(2)
                                                       .at(24, 81, 170, 10)})
                                               .equate("?L:TRNTYPE")
                                               .at(18, 60, 180, 33),
                                           prompt("&Group Name")
                                               .equate("?GROUPNAMEPROMPT")
                                               .at(18, 70, 50, 10)
                                               .hide(),
                                           entry("@s40")
                                               .equate("?L:GROUPNAME")
                                               .at(70, 70, 170, 10)
                                               .hide()})})
                             .equate("?TRNTAB"),
                         tab("Dct",
                             {page("DCT", "TRN to TRN Translation.",
                                   {prompt("&Language Code:").at(18, 64, 66, 10),
                                    entry("@s3").equate("?L:LANGUAGE").at(86, 64, 30, 10),
                                    button("")
                                        .equate("?LOOKUP")
                                        .icon("ALTDOWN.ICO")
                                        .tip("Mouse Look Up Button")
                                        .at(118, 63, 14, 12),
                                    prompt("&Dictionary File:").at(18, 80, 66, 10),
                                    entry("@s20").equate("?L:DCT").at(86, 80, 100, 10).disable(),
                                    button("Se&lect...").equate("?DCTBTN").at(192, 78, 50, 14)})})
                             .equate("?DCTTAB"),
                         tab("Finish",
                             {page(
                                 "FINISH", "",
                                 {prompt("Source:").at(18, 64, 40, 10),
                                  sstring("@s20").equate("?L:DISPLAYSOURCE").at(60, 64, 120, 10),
                                  prompt("Target:").at(18, 76, 40, 10),
                                  sstring("@s20").equate("?L:DISPLAYTARGET").at(60, 76, 120, 10)})})
                             .equate("?FINISHTAB"),
                     })
                     .noSheet()
                     .equate("?WIZARD")
                     .at(4, 14, 284, 86),
                 button(" &Back").equate("?BACK").at(96, 104, 45, 14),
                 button("&Next").equate("?NEXT").at(144, 104, 45, 14).isDefault(),
                 button("&Finish").equate("?FINISH").at(192, 104, 45, 14),
                 button("&Cancel").equate("?CANCEL").at(240, 104, 45, 14),
             })});
}

} // namespace vx::resources
