// Whether two names are one file, for the procedures that read one file and write another:
// writing the target first empties it, so a target that is the source would destroy it.
#pragma once

#include <string_view>

namespace vx::procedures {

// True when the two names are one file: the same file through links or another spelling
// (relative names, "." and "..", "\" for "/", letter case where the file system resolves
// it), or, for files not there yet, the same normalised name. False when either is blank.
bool sameFile(std::string_view a, std::string_view b);

// Tells the user that `target` is the source itself, which would be destroyed.
void refuseSameFile(std::string_view target);

} // namespace vx::procedures
