// Module vxsm001: the host's frame, with a menu item for every entry procedure.
#include "platform/ui/resource.h"
#include "resources/vxsm/vxsm_resources.h"

namespace vx::resources {

void registerVxsmResources() {
    using namespace ui;
    registerResources(
        "vxsm001",
        {application("P1$APPFRAME", "Polyglint Source Manager")
             .at(0, 0, 480, 300)
             .resize()
             .status({-1, 120})
             .menubar({
                 menu("&File",
                      {item("&Setup").equate("?SETUP").msg("Preferences"),
                       item("&Data Path").equate("?CTLF").msg("The folder of the data files"),
                       item("&Rebuild Files")
                           .equate("?REBUILD")
                           .msg("Rebuild the keys of the data files"),
                       separator(), item("E&xit").equate("?EXIT").msg("Exit this application")}),
                 menu("&Browse",
                      {item("&Projects").equate("?PROB").msg("Projects and their files"),
                       item("&Labels").equate("?LABELS").msg("The label map of the source import"),
                       item("Language &Codes").equate("?CODES").msg("Language codes"),
                       item("&Dictionary").equate("?DICTIONARY").msg("The dictionary")}),
                 menu("&Tools", {item("Translation File &Wizard")
                                     .equate("?CONVERT")
                                     .msg("Convert language files"),
                                 item("Translate &Pictures")
                                     .equate("?PICTURES")
                                     .msg("Translate the pictures of a language file")}),
                 menu("&Window",
                      {item("&Tile").std(STD_TileWindow), item("&Cascade").std(STD_CascadeWindow)}),
                 menu("&Help",
                      {item("&About").equate("?ABOUT"), item("S&plash").equate("?SPLASH")}),
             })});
}

} // namespace vx::resources
