// A file written whole or not at all: the bytes go into a temporary file beside the target,
// which is renamed over the target only once everything was written. The target is always
// either the old file or the new one, whole.
//
// What is replaced is the file the user means: a link of the user's own in the target's
// place is followed to the file it names (the link stays a link); a link someone else
// planted is refused (final_link.h), and so is anything that is not a regular file (a
// folder, a device, a pipe), which a rename would put aside for a file. The new file keeps
// the permission bits and the group of the file it replaces, so whoever could read it still
// can; a file made where there was none gets what every program gives a new file, 0666 less
// the user's umask.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace vx::rtl {

// What a path that is not a regular file names (a folder, a device, a pipe, ...), for an
// error's detail; `mode` is stat's st_mode.
std::string_view describeNotAFile(unsigned mode);

// A new, empty file beside `target` under a name nobody can guess or has taken, created
// exclusively (a link planted under that name is never followed): with the permission bits
// and group of `replaced`, the file it is to replace, when given; else with what every program
// gives a new file, 0666 less the umask. Its descriptor, or -1 with errno set; `temporary`
// receives its path.
int createTemporaryBeside(const std::string& target, const struct stat* replaced,
                          std::string& temporary);

// The file that writing `path` replaces: `path` itself, or the file a chain of the user's
// own links in its place names (a missing file included). False with ERRORCODE set for
// `name` (the path as the caller spelled it) when it may not be replaced: a link of someone
// else's, or something that is not a regular file.
bool fileToReplace(const std::string& path, std::string_view name, std::string& out);

class ReplacementFile {
public:
    // Creates the temporary file beside the file that `target` names (fileToReplace). On
    // failure ok() is false and ERRORCODE is set for `name` (the path as the caller spelled
    // it).
    ReplacementFile(const std::string& target, std::string_view name);
    ~ReplacementFile(); // removes the temporary file unless committed
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool ok() const { return fd_ >= 0 && error_ == 0; }
    // False with ERRORCODE set when a write failed (or one before it did).
    bool write(std::string_view bytes);
    // Gives the new file `mode` (permission bits; negative keeps those of the file replaced,
    // or the umask's for a new one), syncs it when asked, and renames it over the target.
    // False with ERRORCODE set when any step failed.
    bool commit(int mode, bool sync);
    // The file replaced: the target, or the file the user's links there name.
    const std::string& path() const { return target_; }

private:
    std::string target_;
    std::string name_;
    std::string temporary_;
    int fd_ = -1;
    int error_ = 0;
    bool created_ = false;
    bool committed_ = false;
};

} // namespace vx::rtl
