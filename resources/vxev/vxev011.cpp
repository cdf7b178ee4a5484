// The environment browse.
#include "platform/ui/resource.h"
#include "resources/vxev/vxev_resources.h"

namespace vxev::resources {

using namespace vx::ui;

void registerEnvironmentBrowse() {
    registerResources(
        "vxev011",
        {
            window("EnvB", "Browse Records")
                .mdi()
                .resize()
                .at(0, 0, 417, 204)
                .hlp("~CREATING_ENVIRONMENT_FILES")
                .menubar(
                    {menu("&Actions", {item("Create &Environment File").equate("?CREATEENVFILE")})})
                .controls({
                    list("68L(2)|M~Language Code~@s3@86L(2)|M~Language~@s20@180L(2)|M~Environment "
                         "File~@s64@50L(2)|M~Character Set~@s10@")
                        .equate("?List")
                        .at(4, 4, 409, 160),
                    button("Create &File").equate("?CREATEFILE").at(4, 170, 60, 14),
                    button("&Insert").equate("?INSERT").icon("INSERT.ICO").at(140, 170, 50, 14),
                    button("&Change").equate("?CHANGE").icon("EDIT.ICO").at(192, 170, 50, 14),
                    button("&Delete").equate("?DELETE").icon("DELETE.ICO").at(244, 170, 50, 14),
                    button("&Select").equate("?SELECT").icon("SELECT.ICO").at(296, 170, 50, 14),
                    button("Close").equate("?CLOSE").icon("EXIT.ICO").at(348, 170, 50, 14),
                }),
        });
}

void registerErrorWindows() {
    registerResources(
        "vxev024",
        {
            window("BrowseErrors", "Browse the Errors File")
                .center()
                .resize()
                .hlp("BrowseErrors")
                .at(0, 0, 340, 190)
                .controls({
                    list("30R(2)|M~Error~@n3@140L(2)|M~Source~@s255@140L(2)|M~Translation~@s255@")
                        .equate("?Browse:1")
                        .at(4, 4, 332, 150),
                    button("&Insert").equate("?INSERT").at(90, 160, 45, 14),
                    button("&Change").equate("?CHANGE").at(140, 160, 45, 14),
                    button("&Delete").equate("?DELETE").at(190, 160, 45, 14),
                    button("Close").equate("?CLOSE").at(240, 160, 45, 14),
                    button("Help").equate("?HELP").std(STD_HelpIndex).at(290, 160, 45, 14),
                }),
        });
    registerResources(
        "vxev025",
        {
            window("UpdateErrors", "Update the Errors File")
                .center()
                .hlp("UpdateErrors")
                .at(0, 0, 300, 130)
                .controls({
                    group("Edit Error Translation",
                          {
                              prompt("&Error Number:").at(8, 14, 60, 10),
                              spin("@n3B")
                                  .equate("?ERR:ERRORNUMBER")
                                  .fill(0x8080FF)
                                  .at(72, 14, 40, 10),
                              prompt("Source:").at(8, 30, 60, 10),
                              text().equate("?ERR:SOURCE").at(72, 30, 216, 24),
                              prompt("&Translation:").at(8, 58, 60, 10),
                              text().equate("?ERR:TRANSLATION").at(72, 58, 216, 24),
                              button("&Get Translataion from Dictionary")
                                  .equate("?GETTRANSLATION")
                                  .at(72, 86, 140, 12),
                          })
                        .at(4, 2, 292, 104),
                    button("OK").equate("?OK").isDefault().at(150, 110, 45, 14),
                    button("Cancel").equate("?CANCEL").at(200, 110, 45, 14),
                    button("Help").equate("?HELP").std(STD_HelpIndex).at(250, 110, 45, 14),
                }),
        });
}

} // namespace vxev::resources
