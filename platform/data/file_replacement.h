// A file written whole under a temporary name beside the file it is to replace, and put in
// that file's place in one rename only once it is complete: until then the old file stays as
// it was, whatever happens meanwhile (a Cancel, a failed write, a killed program). CREATE
// makes every new file so; a procedure that fills a file it replaces uses it to keep the old
// one until the new one is whole.
//
// What is replaced is the file the user means: a link of the user's own in its place is
// followed to the file it names; a link someone else planted, a folder, a device or a pipe is
// refused. The new file has the permissions and group of the file it replaces, so whoever
// could read that one still can; one made where there was none follows the umask.
#pragma once

#include <string>

namespace vx::data {

// The error for a path whose file cannot be made or opened: no such folder, else no access.
int folderError(const std::string& path);

class FileReplacement {
public:
    FileReplacement() = default;
    // Removes the temporary file (and a journal beside it) unless it was put in place.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Makes the empty temporary file beside the file `named` names. 0, or the run-time's error
    // (ERRORCODE is set for `named`, its detail saying why); an existing file that is not to
    // be replaced (`replace` false) is no error, and no temporary file is made (exists()).
    int begin(const std::string& named, bool replace = true);
    // The file replaced: `named`, or the file the user's links there name.
    const std::string& target() const { return target_; }
    const std::string& temporary() const { return temporary_; }
    // True when begin found a file in the target's place.
    bool exists() const { return exists_; }
    // The detail of the last error answered, empty when its number says it all.
    const std::string& detail() const { return detail_; }

    // Puts the temporary file in the target's place: over the old file, or (`replace` false)
    // only where there is still none, keeping a file that another program made meanwhile. An
    // old file that another program holds open is not replaced (access denied): the program
    // would go on writing into the file put aside. 0, or the error (ERRORCODE set).
    int putInPlace();

private:
    int fail(int code, std::string detail = {});

    std::string named_, target_, temporary_, detail_;
    bool replace_ = true;
    bool exists_ = false;
    bool placed_ = false;
};

} // namespace vx::data
