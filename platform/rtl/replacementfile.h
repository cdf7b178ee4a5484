// A file written whole or not at all: the bytes go into a temporary file beside the target,
// which is renamed over the target only once everything was written. The target is always
// either the old file or the new one, whole.
#pragma once

#include <string>
#include <string_view>

namespace vx::rtl {

class ReplacementFile {
public:
    // Creates the temporary file beside `target`. On failure ok() is false and ERRORCODE is
    // set for `name` (the path as the caller spelled it).
    ReplacementFile(const std::string& target, std::string_view name);
    ~ReplacementFile(); // removes the temporary file unless committed
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool ok() const { return fd_ >= 0 && error_ == 0; }
    bool write(std::string_view bytes);
    // Gives the new file `mode` (permission bits; negative keeps the default), syncs it when
    // asked, and renames it over the target. False with ERRORCODE set when any step failed.
    bool commit(int mode, bool sync);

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
