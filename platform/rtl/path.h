// Paths and folders.
//
// "/" separates folders; a "\" (as stored records and INI values spell paths) is taken as a
// separator too. When a file or folder of the exact name does not exist, an existing one
// whose name differs only in case is used, at every step of the path. The short 8.3 form
// of a path is the path itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::rtl {

// The path to hand to the operating system: separators turned to "/", each step in the file
// system's encoding (UTF-8; the suite's paths are in the code page), matched without regard
// to case where the exact name does not exist.
std::string nativePath(std::string_view path);
bool EXISTS(std::string_view path);
bool isFolder(std::string_view path);
// The current directory (the run-time's PATH()), and SETPATH to change it; SETPATH
// returns false and sets ERRORCODE when the folder cannot be entered.
std::string PATH();
bool SETPATH(std::string_view folder);
inline std::string SHORTPATH(std::string_view path) {
    return std::string(path);
}

// The folder part of a path without its final separator ("" when none), and the name part.
std::string folderPart(std::string_view path);
std::string namePart(std::string_view path);
// Joins a folder and a name with one "/".
std::string joinPath(std::string_view folder, std::string_view name);

struct DirectoryEntry {
    std::string name; // name only, in the code page (the file system's names are UTF-8)
    // False when the code page cannot hold a character of the name: `name` then has "?" in
    // its place and opens no file.
    bool nameHeld = true;
    bool folder = false;
    long long size = 0;
    long date = 0; // day number of the last change
    long time = 0; // clock time of the last change
};
// Entries of `folder` whose names match one of the masks ("*.clw;*.INC", "*.*", "?"
// wildcards, matched without regard to case), sorted by name; folders only when asked.
std::vector<DirectoryEntry> DIRECTORY(std::string_view folder, std::string_view masks,
                                      bool withFolders = false);
bool matchesMask(std::string_view name, std::string_view mask);

// REMOVE, RENAME and COPY of one file; false with ERRORCODE set on failure.
bool REMOVE(std::string_view path);
bool RENAME(std::string_view from, std::string_view to);
bool COPY(std::string_view from, std::string_view to);
// Puts the finished file `from` in the place of the file `to` in one step (a rename over
// it), with the permission bits and group of the file it replaces. A link of the user's own
// at `to` is followed to the file it names (which may lie in another folder, even on another
// file system: the bytes are then copied over whole); a link someone else planted, a folder,
// a device or a pipe is refused (replacementfile.h). False with ERRORCODE set on failure;
// `to` is then as it was, and `from` still there.
bool REPLACE(std::string_view from, std::string_view to);
// True when the file exists and is marked read-only: no write permission for anyone. (The
// marking counts whoever runs the program, as a read-only attribute does.)
bool isReadOnly(std::string_view path);

// Sets ERRORCODE from an errno value of a file operation on `path` (ENOENT is 2 "file not
// found" when the folder exists, else 3 "path not found"; EACCES 5; ENOSPC, EDQUOT and EFBIG
// 90 with the detail "the disk is full"; ...); 0 clears it.
void setFileError(int err, std::string_view path);

} // namespace vx::rtl
