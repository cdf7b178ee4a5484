// UT:Logon and UT:Logoff: the log-on count, section "Users", key "No" of the program
// folder's INI file, a BYTE kept as decimal text. Each read-change-write holds the file's
// advisory lock, so two programs starting together count both.
#include <string>

#include "platform/rtl/file_lock.h"
#include "platform/rtl/ini.h"
#include "procedures/common/program_settings.h"
#include "procedures/utility/preferences.h"
#include "procedures/utility/vxsmu.h"

namespace vxsmu {

namespace rtl = vx::rtl;

namespace {

void changeCount(int by, std::string_view defaultValue) {
    const std::string file = vx::procedures::programIniFile();
    rtl::ExclusiveFileLock lock(rtl::iniPath(file));
    BYTE count = static_cast<BYTE>(numberOf(rtl::GETINI("Users", "No", defaultValue, file)));
    // Byte arithmetic upwards (255 + 1 is 0), but a count of programs running never goes below
    // none: a log-off finds 0 when the file was removed or the count reset meanwhile.
    if (by > 0 || count > 0) count = static_cast<BYTE>(count + by);
    rtl::PUTINI("Users", "No", std::to_string(count), file);
}

} // namespace

BYTE UT_Logon() {
    changeCount(1, "0");
    return 1;
}

void UT_Logoff() {
    changeCount(-1, "");
}

} // namespace vxsmu
