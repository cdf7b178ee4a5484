// The splash window shown at every start.
#include "platform/ui/resource.h"
#include "resources/vxev/vxev_resources.h"

namespace vxev::resources {

using namespace vx::ui;

void registerSplash() {
    registerResources("vxev013",
                      {
                          window("Splash", "")
                              .center()
                              .mdi()
                              .hlp("~ABOUT")
                              .at(0, 0, 220, 110)
                              .controls({
                                  prompt("").equate("?TITLE").at(10, 8, 200, 14),
                                  string("").equate("?NOTICE").at(10, 26, 200, 10),
                                  image("QUILLMARK.JPG").equate("?IMAGE").at(10, 40, 40, 40),
                                  string("").equate("?VERSION").at(60, 90, 150, 10),
                                  panel().at(4, 4, 212, 102),
                              }),
                      });
}

} // namespace vxev::resources
