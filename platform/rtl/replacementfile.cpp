#include "platform/rtl/replacementfile.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/error.h"
#include "platform/rtl/path.h"

namespace vx::rtl {

ReplacementFile::ReplacementFile(const std::string& target, std::string_view name)
    : target_(target), name_(name) {
    temporary_ = joinPath(folderPart(target), "." + namePart(target) + ".XXXXXX");
    fd_ = ::mkstemp(temporary_.data());
    created_ = fd_ >= 0;
    if (!created_) {
        error_ = errno;
        setFileError(error_, name_);
    }
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) ::close(fd_);
    if (created_ && !committed_) ::unlink(temporary_.c_str());
}

bool ReplacementFile::write(std::string_view bytes) {
    while (ok() && !bytes.empty()) {
        ssize_t wrote = ::write(fd_, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0)
            error_ = errno;
        else
            bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return ok();
}

bool ReplacementFile::commit(int mode, bool sync) {
    if (!created_) return false;
    if (ok() && mode >= 0 && ::fchmod(fd_, static_cast<mode_t>(mode)) != 0) error_ = errno;
    if (ok() && sync && ::fsync(fd_) != 0) error_ = errno;
    if (fd_ >= 0 && ::close(fd_) != 0 && error_ == 0) error_ = errno;
    fd_ = -1;
    if (error_ == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) error_ = errno;
    if (error_ != 0) {
        setFileError(error_, name_);
        return false;
    }
    committed_ = true;
    return true;
}

} // namespace vx::rtl
