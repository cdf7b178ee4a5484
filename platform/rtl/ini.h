// INI files: GETINI and PUTINI.
//
// A file name without a folder means the default INI folder ($VX_INI_DIR, else
// $XDG_CONFIG_HOME/vx, else ~/.config/vx); "WIN.INI" is the file "win.ini" there. Sections
// and keys are matched without regard to case; a missing key reads as the default, a present
// but empty key as blank; a file is created on its first write; the last value of a key
// wins. A write replaces the file whole (a temporary file renamed over it), so a file is
// never left half written; writes of several programs to one file take turns (see
// replaced_file_lock.h), and a link in place of the file is written through only when it
// belongs to the user (final_link.h).
//
// A file name with a folder (".\QZSM.LOG", "/opt/vx/VXSM.ini") is that path, "\" taken as
// a separator. The text is bytes in the ANSI code page; lines end in CR LF when written, LF
// alone is read too. A line "[name]" starts a section, "key=value" is an entry (blanks
// around key and value do not count, and PUTINI writes none), a line starting with ";" is
// a comment; keys before the first section belong to none. PUTINI keeps every other line as it
// stands (comments, other sections, order); it changes the key's last line (the one GETINI reads)
// or, for a new key, adds it after the last entry of the section, or adds the section at the end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::rtl {

std::string GETINI(std::string_view section, std::string_view key,
                   std::string_view defaultValue = {}, std::string_view file = "win.ini");
// False with ERRORCODE set when the file cannot be read or written (the file is then as it
// was; 32 when another program's write held it for 5 seconds, 5 for a link someone else
// planted in its place), or 15 when the section or key cannot be written as one line (empty, a line
// break,
// "]" in a section, "=" in a key or a key starting "[" or ";") or the value holds a line
// break.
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
// Sections in the order of their first appearance; a section that appears twice is one
// section, a key that appears twice one entry with its last value.
std::vector<IniSection> parseIni(std::string_view text);

// GETINI and PUTINI over a text in memory: the key's value (nullopt when missing), and the
// text with the key set (nullopt when the section, key or value cannot be written).
std::optional<std::string> lookupIniValue(std::string_view text, std::string_view section,
                                          std::string_view key);
std::optional<std::string> updateIniText(std::string_view text, std::string_view section,
                                         std::string_view key, std::string_view value);

} // namespace vx::rtl
