// INI files: GETINI and PUTINI.
//
// A file name without a folder means the default INI folder ($VX_INI_DIR, else
// $XDG_CONFIG_HOME/vx, else ~/.config/vx); "WIN.INI" is the file "win.ini" there. Sections
// and keys are matched without regard to case; a missing key reads as the default, a present
// but empty key as blank; a file is created on its first write; the last value of a key
// wins. A write replaces the file whole (a temporary file renamed over it), so a file is
// never left half written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::rtl {

std::string GETINI(std::string_view section, std::string_view key,
                   std::string_view defaultValue = {}, std::string_view file = "win.ini");
// False with ERRORCODE set when the file cannot be written.
bool PUTINI(std::string_view section, std::string_view key, std::string_view value,
            std::string_view file = "win.ini");
// The path a GETINI/PUTINI file name stands for.
std::string iniPath(std::string_view file);
std::string iniFolder();

// The parsed form of an INI text, for readers that need more than one key.
struct IniEntry {
    std::string key;
    std::string value;
};
struct IniSection {
    std::string name;
    std::vector<IniEntry> entries;
};
std::vector<IniSection> parseIni(std::string_view text);

} // namespace vx::rtl
