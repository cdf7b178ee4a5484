#include "procedures/common/program_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/rtl/ini.h"
#include "platform/rtl/path.h"
#include "suitedata/vxsmf.h"

namespace vx::procedures {

namespace {

// Asked of the folder itself: permissions, a read-only mount and access lists all count,
// and so does the administrator's right to write anywhere.
bool canMakeFilesIn(const std::string& folder) {
    std::string probe = rtl::nativePath(rtl::joinPath(folder, ".vxsm-write-XXXXXX"));
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

} // namespace

std::string programSettingsFolder() {
    const std::string program(vxsmf::G_PROGRAMPATH.clip());
    if (!program.empty() && canMakeFilesIn(program)) return program;
    return rtl::iniFolder();
}

std::string programIniFile() {
    const std::string folder = programSettingsFolder();
    return folder == vxsmf::G_PROGRAMPATH.clip() ? rtl::joinPath(folder, "VXSM.ini") : "VXSM.INI";
}

} // namespace vx::procedures
