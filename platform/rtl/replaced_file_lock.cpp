#include "platform/rtl/replaced_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace vx::rtl {
namespace {

// The file at `path`, opened to be locked (for writing where allowed: locks over NFS need
// it); created empty when missing. -1 with errno set on failure, EEXIST when another program
// created it meanwhile.
int openToLock(const std::string& path, bool& created) {
    created = false;
    int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) return fd;
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    created = fd >= 0;
    return fd;
}

bool sameFile(int fd, const std::string& path) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

int ReplacedFileLock::acquire(const std::string& path, int milliseconds) {
    release();
    path_ = path;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        bool created = false;
        int fd = openToLock(path, created);
        if (fd < 0) {
            if (errno == EEXIST) continue; // created by another program: lock that one
            return errno;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            if (err == EWOULDBLOCK || err == EINTR) {
                ::close(fd);
                if (std::chrono::steady_clock::now() >= until) return EWOULDBLOCK;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            // No locks on this file system: the file is taken as it is.
            fd_ = fd;
            created_ = created;
            return 0;
        }
        if (sameFile(fd, path)) {
            fd_ = fd;
            created_ = created;
            return 0;
        }
        ::close(fd); // replaced while we waited: lock the new file
    }
}

void ReplacedFileLock::removeCreated() {
    if (fd_ >= 0 && created_ && sameFile(fd_, path_)) ::unlink(path_.c_str());
    created_ = false;
}

void ReplacedFileLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    created_ = false;
}

} // namespace vx::rtl
