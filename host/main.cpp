// vxsm: the source manager on the Qt display, or a project's run from the command line.
#include "gui/qt/program.h"
#include "host/batch_run.h"
#include "host/vxsm_host.h"
#include "platform/rtl/folders.h"
#include "platform/rtl/path.h"
#include "platform/ui/resource.h"

int main(int argc, char** argv) {
    bool handled = false;
    const int status = vx::host::runCommandLine(argc, argv, handled);
    if (handled) return status;
    vx::ui::setResourceFolder(vx::rtl::joinPath(vx::rtl::programFolder(), "vxsm-resources"));
    return vx::qt::runProgram(argc, argv, vx::host::vxsmProgram());
}
