// Module vxsmb$vxsmb003: the about window of AboutIRF.
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmb003() {
    using namespace ui;
    registerResources(
        "vxsmb$vxsmb003",
        {window("P1$WINDOW", "About")
             .at(0, 0, 260, 174)
             .center()
             .mdi()
             .hlp("~RESOURCE_MANAGER")
             .controls({
                 string("Version").equate("?VERSION").at(60, 14, 190, 12),
                 string("Polyglint Source Manager").at(60, 30, 190, 12),
                 string("Makes the user interface of database applications multilingual.")
                     .at(60, 46, 190, 20),
                 box().at(4, 70, 252, 1),
                 string("Translation engine, source import, language files, dictionaries")
                     .at(10, 80, 240, 12),
                 button("").equate("?EXIT").icon("Lion.ico").tip("Exit").at(8, 10, 40, 40),
             })});
}

} // namespace vx::resources
