// Files the layer creates or replaces may sit in folders that other people's programs write
// too (a project's language files, logs and INI files on a share). A symbolic link in place of
// such a file is followed only when it belongs to the user running the program, as the
// kernel's protected-links rule does in sticky world-writable folders: a link that someone
// else planted would make us truncate or rewrite whatever file of ours it names.
#pragma once

#include <string>

namespace vx::rtl {

// The path to create or replace for `path`: `path` itself, or the file that a chain of the
// user's own links in its place names (a missing file included). 0, ELOOP when a link of the
// chain belongs to someone else or the chain does not end, or the errno of a failed look-up.
// Open the answer with O_NOFOLLOW (or replace it by a rename), so that a link put there after
// the look-up is not followed either.
int pathToWrite(const std::string& path, std::string& out);

} // namespace vx::rtl
