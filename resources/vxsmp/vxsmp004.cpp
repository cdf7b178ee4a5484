// Module vxsmp$vxsmp004: the progress window of the text-file import (PRO:SouP).
#include "platform/ui/resource.h"
#include "resources/progress_window.h"

namespace vx::resources {

void registerVxsmp004() {
    ui::registerResources("vxsmp$vxsmp004",
                          {progressWindow("P1$PROGRESSWINDOW", "Progress...", "0% Completed")});
}

} // namespace vx::resources
