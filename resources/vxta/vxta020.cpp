// Resource module "vxta020": the setup window.
#include "platform/ui/resource.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

using namespace vx::ui;

void registerVxta020() {
    registerResources(
        "vxta020",
        {
            window("UT:Setup", "QZ Translation Assistant Setup")
                .mdi()
                .center()
                .at(0, 0, 330, 170)
                .controls({
                    list("92L(2)T@s250@").equate("?LIST").at(4, 4, 100, 140),
                    sheet(
                        {
                            tab("Language",
                                {
                                    string("Select the preferred language for running this "
                                           "program.  This will not take affect until the "
                                           "program is restarted.")
                                        .at(114, 20, 206, 22),
                                    option("&User Language",
                                           {
                                               radio("US English").value("enu").at(120, 52, 90, 10),
                                               radio("British English")
                                                   .value("eng")
                                                   .at(120, 62, 90, 10),
                                               radio("French").value("fra").at(120, 72, 90, 10),
                                               radio("German").value("deu").at(120, 82, 90, 10),
                                               radio("Other").value("OTH").at(120, 92, 90, 10),
                                           })
                                        .equate("?G:USERLANGUAGE")
                                        .at(114, 42, 100, 64),
                                    group("",
                                          {
                                              prompt("&File:").at(118, 112, 20, 10),
                                              entry("@s254")
                                                  .equate("?G:QZTALF")
                                                  .at(140, 110, 158, 12),
                                              button("...")
                                                  .equate("?LOOKUPFILE")
                                                  .at(300, 110, 14, 12),
                                          })
                                        .equate("?FILEGRP")
                                        .at(114, 106, 206, 18),
                                    check("&Apply Language Change")
                                        .equate("?G:RESTART")
                                        .at(114, 128, 120, 10),
                                })
                                .equate("?QZTATF"),
                            tab("Translation",
                                {
                                    string("The extension proposed when a language file is "
                                           "selected: tps for TopSpeed files, Ltf for files of "
                                           "the older version.")
                                        .at(114, 20, 206, 22),
                                    prompt("&Extension:").at(114, 46, 44, 10),
                                    entry("@s3")
                                        .equate("?G:LFEXT")
                                        .msg("Language File Extension")
                                        .tip("Language File Extension")
                                        .fill(0x8080FF)
                                        .at(160, 44, 24, 12),
                                    option("&Open Language File When Starting Program",
                                           {
                                               radio("ALWAYS").value("ALWAYS").at(120, 72, 60, 10),
                                               radio("ASK").value("ASK").at(120, 82, 60, 10),
                                               radio("NEVER").value("NEVER").at(120, 92, 60, 10),
                                           })
                                        .equate("?L:LANGOPENOPTION")
                                        .at(114, 62, 200, 44),
                                })
                                .equate("?TRANSLATIONTAB"),
                            tab("Dictionary",
                                {
                                    string("Language Code and Default Dictionary")
                                        .at(114, 20, 206, 10),
                                    prompt("Dict File:").at(114, 40, 40, 10),
                                    entry("@s254").equate("?L:DICTFILE").at(156, 38, 142, 12),
                                    button("...").equate("?LOOKUPFILE:2").at(300, 38, 14, 12),
                                    prompt("&Language Code").at(114, 58, 56, 10),
                                    entry("@s3").equate("?L:SLANGUAGE").at(180, 56, 24, 12),
                                })
                                .equate("?DICTIONARYTAB"),
                        })
                        .equate("?SHEET")
                        .at(108, 4, 218, 140),
                    button("OK").equate("?OK").isDefault().at(228, 150, 45, 14),
                    button("Cancel").equate("?CANCEL").at(278, 150, 45, 14),
                }),
        });
}

} // namespace vxta
