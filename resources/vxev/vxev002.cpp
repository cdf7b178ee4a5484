// Dictionary maintenance: the browse (vxev002), its form (vxev001) and the filter window
// (vxev026).
#include "platform/ui/resource.h"
#include "resources/vxev/vxev_resources.h"

namespace vxev::resources {

using namespace vx::ui;

namespace {
constexpr long long kLightRed = 0x8080FF; // 00BBGGRR: red 255, green 128, blue 128
} // namespace

void registerDictionaryWindows() {
    registerResources(
        "vxev002",
        {
            window("BrowseDictionary", "Browse the DictFile File")
                .mdi()
                .maximize()
                .resize()
                .at(0, 0, 415, 204)
                .hlp("~USING_THE_DICTIONARY")
                .toolbar({button("&Filter Off").equate("?FILTERBTN").icon("~FilterOff.ico")})
                .controls({
                    list("24L(2)|M~Lang~@s3@120L(2)|M~Lookup~@s255@12L(2)|M~~@s1@120L(2)|M~"
                         "Replacement~@s255@12L(2)|M~~@s1@40R(2)|M~Added~@d6@")
                        .equate("?Browse:1")
                        .msg("Browsing Records")
                        .at(8, 20, 399, 150),
                    button("&Select").equate("?SELECT").at(100, 176, 45, 14),
                    button("&Insert").equate("?INSERT").at(150, 176, 45, 14),
                    button("&Change").equate("?CHANGE").at(200, 176, 45, 14),
                    button("&Delete").equate("?DELETE").at(250, 176, 45, 14),
                    button("Close").equate("?CLOSE").at(300, 176, 45, 14),
                    button("Help").equate("?HELP").std(STD_HelpIndex).at(350, 176, 45, 14),
                    sheet({
                              tab("All Languages", {}).equate("?TAB:ALL"),
                              tab("Current &Languages", {}).equate("?TAB:CURRENT"),
                          })
                        .equate("?SHEET")
                        .at(4, 4, 407, 194),
                }),
        });
    registerResources(
        "vxev001",
        {
            window("UpdateDictFile", "Update the DictFile File")
                .center()
                .hlp("~USING_THE_DICTIONARY")
                .at(0, 0, 300, 130)
                .controls({
                    group(
                        "Edit the Dictionary File",
                        {
                            prompt("Language:").at(8, 14, 70, 10),
                            entry("@s3").equate("?DCT:LANGUAGE").fill(kLightRed).at(94, 14, 30, 10),
                            prompt("Lookup:").at(8, 28, 70, 10),
                            entry("@s255")
                                .equate("?DCT:LOOKUP")
                                .fill(kLightRed)
                                .at(94, 28, 194, 10),
                            prompt("L&ookup Hot Key").at(8, 42, 84, 10),
                            entry("@s1").equate("?DCT:LUHOTKEY").at(94, 42, 14, 10),
                            prompt("Replacement:").at(8, 56, 70, 10),
                            entry("@s255")
                                .equate("?DCT:REPLACEMENT")
                                .fill(kLightRed)
                                .at(94, 56, 194, 10),
                            prompt("R&eplacement Hot Key").at(8, 70, 84, 10),
                            entry("@s1").equate("?DCT:REPHOTKEY").at(94, 70, 14, 10),
                            prompt("Added:").at(8, 84, 70, 10),
                            entry("@d4").equate("?DCT:ADDED").at(94, 84, 80, 10),
                        })
                        .at(4, 2, 292, 104),
                    button("OK").equate("?OK").isDefault().at(150, 110, 45, 14),
                    button("Cancel").equate("?CANCEL").at(200, 110, 45, 14),
                    button("Help").equate("?HELP").std(STD_HelpIndex).at(250, 110, 45, 14),
                }),
        });
    registerResources(
        "vxev026",
        {
            window("UT:FilterWindow", "Filter")
                .center()
                .at(0, 0, 240, 50)
                .controls({
                    prompt("&Filter String: ").at(8, 10, 60, 10),
                    entry("@s255").equate("?FILTERTEXT").fill(kLightRed).at(70, 10, 160, 10),
                    button("OK").equate("?OK").isDefault().at(130, 30, 45, 14),
                    button("Cancel").equate("?CANCEL").at(180, 30, 45, 14),
                }),
        });
}

} // namespace vxev::resources
