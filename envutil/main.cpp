// vxev: the Environment Utility on the Qt display.
#include "envutil/program.h"
#include "gui/qt/program.h"
#include "platform/rtl/folders.h"
#include "platform/rtl/path.h"
#include "platform/ui/resource.h"

int main(int argc, char** argv) {
    vx::ui::setResourceFolder(vx::rtl::joinPath(vx::rtl::programFolder(), "vxev-resources"));
    return vx::qt::runProgram(argc, argv, vxev::vxevProgram());
}
