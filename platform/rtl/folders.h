// The folders a program of the suite works in.
//
// The working folder holds every file the suite names without a folder of its own (the
// control file, the logs, the engine's open log): `$VX_WORK_DIR`, else `$XDG_DATA_HOME/vx`,
// else `~/.local/share/vx`. It is never the folder the user started the program from, so a
// program started inside a source tree or a checkout writes nothing there. INI files have
// their own folder (ini.h).
#pragma once

#include <string>
#include <string_view>

namespace vx::rtl {

// The working folder without a trailing "/", created with its parents when missing. The
// settings are read at each call, so a test may point it elsewhere. Answers "" with
// ERRORCODE set when the folder cannot be created.
std::string workFolder();
// `name` inside the working folder when it names no folder of its own ("CTL", "QZSM.LOG");
// a name with a folder ("/data/x.ltf", "sub/x.ltf", "C:\x.ltf") is returned unchanged.
std::string inWorkFolder(std::string_view name);
// True when `name` holds a folder separator ("/" or "\") or a drive ("C:").
bool namesFolder(std::string_view name);

// The folder of the running program's executable, without a trailing "/" (the program
// folder of the suite's settings). setProgramFolder replaces it (tests; "" goes back to the
// executable's).
std::string programFolder();
void setProgramFolder(std::string folder);

} // namespace vx::rtl
