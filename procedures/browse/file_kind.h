// The kind of a project's input file, from its name's own extension: the text after the
// first "." of the name that follows the path's last separator. A folder whose name holds a
// dot ("~/.local/share", "my.dir") has no say in it, so a source file in such a folder is
// still a source file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vxsmb {

// The directory pick's type of a file: "Source" when the three characters after the first
// "." of its name are one of TXA, CLW, TPW, TPL, INC, EQU, INX; "TLF" for TLF; "[Source]"
// for anything else, a name without "." included.
std::string directoryFileType(std::string_view path);

// The file-list form's choice for a typed name: 1 (source code) when the extension, up to
// its last non-blank character, begins one of CLW, TXA, TPW, TPL, INC, TRN; else 0 (a text
// file). No "." in the name: nullopt, the choice stays as it is.
std::optional<std::uint8_t> formSourceFile(std::string_view path);

} // namespace vxsmb
