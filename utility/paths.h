// The current directory and the folder and name parts of a path.
//
// "/" separates folders, and so does "\" (stored records and file lists spell paths with
// it). A result is never cut: a path longer than a caller's field is the caller's to refuse.
#pragma once

#include <string>
#include <string_view>

namespace vx::utility {

// The current directory ending in exactly one "/".
std::string CURRENTPATH();
// The folder part of a path up to and including its last separator; "." and ".." stand
// for themselves; a bare name gives CURRENTPATH().
std::string EXTRACTPATH(std::string_view path);
// The name after the last separator, without trailing blanks (blank for a path ending in a
// separator, for "." and for ".."); a bare name is the name itself.
std::string EXTRACTNAME(std::string_view path);

} // namespace vx::utility
