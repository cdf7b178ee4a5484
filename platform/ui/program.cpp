#include "platform/ui/program.h"

#include "platform/rtl/error.h"
#include "platform/rtl/folders.h"
#include "platform/rtl/path.h"
#include "platform/rtl/system.h"

namespace vx::ui {

int runProgram(const Program& program) {
    std::string folder = rtl::workFolder();
    if (folder.empty() || !rtl::SETPATH(folder)) {
        rtl::MESSAGE("The working folder cannot be used: " + rtl::ERROR() +
                         ". Set VX_WORK_DIR to a folder you can write.",
                     program.name, rtl::ICON_EXCLAMATION);
        return 1;
    }
    return rtl::runProgram(program.modules, program.main, program.minimumVersion);
}

} // namespace vx::ui
