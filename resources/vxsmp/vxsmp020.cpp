// Module vxsmp$vxsmp020: the progress window of PRO:TranslatePictures.
#include "platform/ui/resource.h"
#include "resources/progress_window.h"

namespace vx::resources {

void registerVxsmp020() {
    ui::registerResources("vxsmp$vxsmp020", {progressWindow("P1$PROGRESSWINDOW",
                                                            "Processing Records", "0% Completed")});
}

} // namespace vx::resources
