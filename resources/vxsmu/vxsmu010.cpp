// Module VXSMU$vxsmu010: the splash window of UT:Splash.
#include "platform/ui/resource.h"

namespace vx::resources {

void registerVxsmu010() {
    using namespace ui;
    registerResources("VXSMU$vxsmu010",
                      // Titled as it reads: a window without a title is shown under the
                      // program's name.
                      {window("P1$WINDOW", "Polyglint Source Manager")
                           .at(0, 0, 204, 143)
                           .center()
                           .controls({
                               panel().at(0, 0, 204, 143),
                               panel().at(6, 6, 192, 131),
                               ControlSpec(CREATE_Ellipse, "").at(14, 14, 40, 40),
                               image("VXSM.ICO").equate("?IMAGE").at(24, 24, 20, 20),
                               prompt("Polyglint Source Manager")
                                   .equate("?TITLE")
                                   .at(62, 26, 134, 14)
                                   .set(PROP_FontSize, 10)
                                   .set(PROP_FontStyle, 700),
                               string("").equate("?VERSION").at(62, 46, 130, 10),
                               string("Multilingual user interfaces").at(62, 100, 130, 10),
                               // Over everything, so a click anywhere closes the window.
                               region().equate("?REGION").at(0, 0, 204, 143),
                           })});
}

} // namespace vx::resources
