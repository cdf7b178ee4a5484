// Module vxsmp$vxsmp006: the progress window of the language-file copy and the conversions
// (PRO:CopyLangFile, PRO:TypTo, PRO:StrTo, PRO:GrpTo).
#include "platform/ui/resource.h"
#include "resources/progress_window.h"

namespace vx::resources {

void registerVxsmp006() {
    ui::registerResources("vxsmp$vxsmp006", {progressWindow("VXSMP006$PROGRESSWINDOW",
                                                            "Processing Records", "0% Completed")});
}

} // namespace vx::resources
