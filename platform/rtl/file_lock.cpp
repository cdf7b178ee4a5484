// The advisory lock on "<path>.lock", with flock.
#include "platform/rtl/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/rtl/path.h"

namespace vx::rtl {

ExclusiveFileLock::ExclusiveFileLock(std::string_view path) {
    const std::string lockPath = nativePath(path) + ".lock";
    fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

} // namespace vx::rtl
