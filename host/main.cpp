// vxsm: the source manager on the Qt display.
#include "gui/qt/program.h"
#include "host/vxsm_host.h"

int main(int argc, char** argv) {
    return vx::qt::runProgram(argc, argv, vx::host::vxsmProgram());
}
