// Resource module "vxta": the shared progress window, and the registration of every module.
#include "platform/ui/resource.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

using namespace vx::ui;

void registerVxta() {
    vx::ui::registerResources("vxta",
                              {
                                  window("$PROGRESSWINDOW", "Progress Display")
                                      .center()
                                      .at(0, 0, 200, 62)
                                      .controls({
                                          string("Processing, please wait...").at(8, 6, 184, 10),
                                          progress().equate("?PROGRESSBAR").at(8, 20, 184, 12),
                                          string("0%").at(8, 34, 20, 10),
                                          string("Percent Complete").at(72, 34, 64, 10),
                                          string("100%").at(172, 34, 24, 10),
                                      }),
                              });
}

void registerVxtaResources() {
    registerVxta();
    registerVxta003();
    registerVxta004();
    registerVxta005();
    registerVxta008();
    registerVxta012();
    registerVxta013();
    registerVxta014();
    registerVxta015();
    registerVxta016();
    registerVxta020();
    registerVxta028();
}

} // namespace vxta
