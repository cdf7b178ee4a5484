// The engine's own translation files, used when an engine is given no file of the caller:
// the string file ("QZVX_.STR", the layout of the suite's string file) and the type file
// ("QZVX_.typ", the layout of a language file). Each thread has its own record buffer and
// file state; the name and owner variables are shared by the whole process and are what
// LOAD and the export point the files at.
#pragma once

#include <cstddef>

#include "platform/data/file.h"
#include "platform/data/view.h"
#include "platform/rtl/text.h"

namespace vx::engine {

struct StringFileRecord {
    rtl::String<255> SOURCE;
    rtl::String<255> REPLACEMENT;
};

struct TypeFileRecord {
    rtl::String<255> SOURCE;
    rtl::String<1> LUHOTKEY;
    rtl::String<255> REPLACEMENT;
    rtl::String<1> REPHOTKEY;
    rtl::String<8> TYPE;
};

// The stored names are those of the suite's string and language files: the engine reads
// and writes the files the tools write.
const data::Layout& stringFileLayout();
const data::Layout& typeFileLayout();

// Name and owner variables of the string file, and the name variable of the type file (it
// has no owner). A path longer than its variable is refused, never cut.
inline constexpr std::size_t kFileNameWidth = 260;
inline constexpr std::size_t kOwnerWidth = 40;
rtl::String<kFileNameWidth>& stringFileName();
rtl::String<kOwnerWidth>& stringFileOwner();
rtl::String<kFileNameWidth>& typeFileName();

// A file with a view over it, as an engine binds them.
struct FileAndView {
    data::File* file = nullptr;
    data::View* view = nullptr;
};
// The calling thread's instances.
FileAndView threadStringFile();
FileAndView threadTypeFile();

// The default names: the current directory joined with the file's name.
std::string defaultStringFileName();
std::string defaultTypeFileName();

} // namespace vx::engine
