// SQLite's file access for keyed files under long paths and long names.
//
// SQLite's own Unix file access holds paths in 512-byte buffers, and names its companion files
// by appending to the file's name ("-journal"), which breaks Linux's limit of 255 bytes a name
// for a file whose name is near it. This one hands the Unix file access a short form of such
// paths: the file's folder, held open, as "/proc/self/fd/N", and for a companion whose name
// would be too long a shortened name ending in a hash of the whole one, the same in every
// process, so that every program finds the journal that another one left.
#pragma once

#include <cstddef>

namespace vx::data {

// The longest path a keyed file may have: its companions' names must still fit the system.
inline constexpr std::size_t kMaxKeyedPathLength = 4095 - 40;

// The name of the file access (registered on first use) to open connections with.
const char* longPathVfs();

} // namespace vx::data
