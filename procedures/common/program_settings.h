// Where the source manager keeps what the suite keeps beside its program (the log-on count,
// the data-path setting, the interface-language file): the program's folder, or the INI
// folder when the user may not write the program's folder (an installation for all users).
#pragma once

#include <string>

namespace vx::procedures {

// The program's folder (G_PROGRAMPATH) when a file can be made in it, else the INI folder.
std::string programSettingsFolder();
// The INI file of the program's folder, "VXSM.ini"; in the INI folder the preferences'
// "VXSM.INI", whose sections ("Setup", "VXSM") differ from these ("Paths", "Users").
std::string programIniFile();

} // namespace vx::procedures
