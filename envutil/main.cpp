// vxev: the Environment Utility on the Qt display.
#include "envutil/program.h"
#include "gui/qt/program.h"

int main(int argc, char** argv) {
    return vx::qt::runProgram(argc, argv, vxev::vxevProgram());
}
