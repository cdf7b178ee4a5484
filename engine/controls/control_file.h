// The control file ("VX_Ctl.tps"): per language, procedure, user and control, replacement
// values for single properties of a control. User 0 holds the defaults for every user.
// The built-in declaration is per thread (each thread its own record buffer and position);
// its name and owner variables are shared by the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/file.h"
#include "platform/rtl/text.h"

namespace vx::engine {

struct ControlFileRecord {
    rtl::String<3> LANGUAGE; // lower case
    rtl::String<40> PROCNAME;
    std::int32_t USERCODE = 0;
    rtl::String<40> EQUATENAME; // upper case; blank for the window itself
    std::int16_t INDEX = 0;     // a list column's field number, else 0
    std::int32_t PROPERTY = 0;
    rtl::String<255> REPLACEMENT;
};

const data::Layout& controlFileLayout();

inline constexpr std::size_t kControlFileNameWidth = 256;
inline constexpr std::size_t kControlFileOwnerWidth = 80;
rtl::String<kControlFileNameWidth>& controlFileName();   // default "VX_Ctl.tps"
rtl::String<kControlFileOwnerWidth>& controlFileOwner(); // default one blank
// The calling thread's built-in control file.
data::RecordFile<ControlFileRecord>& threadControlFile();

// A control file of the caller's own: the file, its key on (language, procedure, user,
// equate name, property[, index]) and its fields by index in the record. Without an index
// field every record reads and writes index 0.
struct VXCTLGT {
    std::string FILENAME; // the caller's name and owner, kept for the caller's own use
    std::string OWNER;
    std::string LANGUAGE;
    data::File* FILE = nullptr;
    data::Key* KEY = nullptr;
    std::size_t LANGFLD = 0;
    std::size_t PROCFLD = 0;
    std::size_t USERFLD = 0;
    std::size_t EQUATEFLD = 0;
    std::size_t REPLACEMENTFLD = 0;
    std::size_t PROPERTYFLD = 0;
    std::optional<std::size_t> INDEXFLD;
    std::uint32_t FLAGS = 0;
};

} // namespace vx::engine
