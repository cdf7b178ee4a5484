// Module vxsmb$vxsmb007: the progress window of DeleteTaggedFileList.
#include "platform/ui/resource.h"
#include "resources/progress_window.h"

namespace vx::resources {

void registerVxsmb007() {
    ui::registerResources("vxsmb$vxsmb007",
                          {progressWindow("P1$PROGRESSWINDOW", "Progress...", "")});
}

} // namespace vx::resources
