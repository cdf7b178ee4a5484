#include "platform/data/share_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/rtl/error.h"

namespace vx::data {
namespace {

// Far above SQLite's own lock bytes (1 GiB + 512): the two never meet.
constexpr off_t kBase = 0x7F000000LL;
constexpr off_t kAccessRead = kBase + 0;
constexpr off_t kAccessWrite = kBase + 1;
constexpr off_t kDenyRead = kBase + 2;
constexpr off_t kDenyWrite = kBase + 3;
constexpr off_t kGate = kBase + 4;
constexpr off_t kFileLock = kBase + 5;
constexpr off_t kAppend = kBase + 6;
constexpr off_t kWriteTurn = kBase + 7;
constexpr off_t kTurnWanted = kBase + 8; // read-locked by each writer waiting for the turn

// The longest wait for another opener's gate or append, as long as the keyed files wait for
// a busy file: either is held only for moments, unless another program locks the file
// without regard to us.
constexpr auto kWait = std::chrono::milliseconds(5000);

// The lock request of `type` on `length` bytes from `at`.
struct flock lockRequest(short type, off_t at, off_t length = 1) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = length;
    return fl;
}

// One try, never a wait: see setLockWithin.
bool setLock(int fd, short type, off_t at) {
    struct flock fl = lockRequest(type, at);
    for (;;) {
        if (fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
        if (errno != EINTR) return false;
    }
}

// setLock without blocking, tried again until `wait` runs out: a blocking lock waits as
// long as another program holds the byte, for ever if it never lets go.
bool setLockWithin(int fd, short type, off_t at, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (setLock(fd, type, at)) return true;
        if (errno != EAGAIN && errno != EACCES) return false;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// True when another opener holds a lock on the byte that a lock of `type` would meet.
bool heldByOther(int fd, short type, off_t at) {
    struct flock fl = lockRequest(type, at);
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
}

// Closing any descriptor of a file drops the process's POSIX locks on it, SQLite's included.
// So descriptors are never closed while another of ours is open on the same file: they wait
// here and are closed with the last one.
struct Pool {
    std::mutex mutex;
    struct Entry {
        int users = 0;
        std::vector<int> idle;
    };
    std::map<std::pair<unsigned long long, unsigned long long>, Entry> files;
};
Pool& pool() {
    static Pool* p = new Pool; // never destroyed: used by thread_local files at thread exit
    return *p;
}

} // namespace

int ShareLock::acquire(const std::string& path, int accessMode) {
    release();
    // Write locks need a descriptor open for writing; a file we may only read is shared
    // without the gate (its readers cannot change it anyway).
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    const bool writable = fd >= 0;
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? rtl::NoFileErr : rtl::NoAccessErr;
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        ::close(fd);
        return rtl::NoAccessErr;
    }
    {
        std::lock_guard guard(pool().mutex);
        ++pool().files[{st.st_dev, st.st_ino}].users;
    }
    fd_ = fd;
    dev_ = st.st_dev;
    ino_ = st.st_ino;

    const int access = accessMode & 0x0F;
    int share = accessMode & 0xF0;
    if (share == 0x00) share = 0x10; // compatibility mode behaves as deny all
    const bool reads = access == 0 || access == 2;
    const bool writes = access == 1 || access == 2;
    const bool denyRead = share == 0x10 || share == 0x30;
    const bool denyWrite = share == 0x10 || share == 0x20;

    if (writable && !setLockWithin(fd, F_WRLCK, kGate, kWait)) {
        release();
        return rtl::NoAccessErr;
    }
    bool clash = (reads && heldByOther(fd, F_WRLCK, kDenyRead)) ||
                 (writes && heldByOther(fd, F_WRLCK, kDenyWrite)) ||
                 (denyRead && heldByOther(fd, F_WRLCK, kAccessRead)) ||
                 (denyWrite && heldByOther(fd, F_WRLCK, kAccessWrite));
    if (!clash) {
        bool ok = (!reads || setLock(fd, F_RDLCK, kAccessRead)) &&
                  (!writes || setLock(fd, F_RDLCK, kAccessWrite)) &&
                  (!denyRead || setLock(fd, F_RDLCK, kDenyRead)) &&
                  (!denyWrite || setLock(fd, F_RDLCK, kDenyWrite));
        clash = !ok;
    }
    if (writable) setLock(fd, F_UNLCK, kGate);
    if (clash) {
        release();
        return rtl::NoAccessErr;
    }
    return 0;
}

void ShareLock::release() {
    if (fd_ < 0) return;
    struct flock fl = lockRequest(F_UNLCK, kBase, 16);
    fcntl(fd_, F_OFD_SETLK, &fl);
    fileLocked_ = false;
    writeTurn_ = false;
    std::vector<int> toClose;
    {
        std::lock_guard guard(pool().mutex);
        auto it = pool().files.find({dev_, ino_});
        if (it != pool().files.end()) {
            it->second.idle.push_back(fd_);
            if (--it->second.users == 0) {
                toClose = std::move(it->second.idle);
                pool().files.erase(it);
            }
        } else {
            toClose.push_back(fd_);
        }
    }
    for (int fd : toClose) ::close(fd);
    fd_ = -1;
}

int ShareLock::lockFile(int seconds) {
    if (fd_ < 0) return rtl::NotOpenErr;
    if (fileLocked_) return 0;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds < 0 ? 0 : seconds);
    for (;;) {
        if (setLock(fd_, F_WRLCK, kFileLock)) {
            fileLocked_ = true;
            return 0;
        }
        if (std::chrono::steady_clock::now() >= until) return rtl::IsLockedErr;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int ShareLock::lockAppend() {
    if (fd_ < 0) return rtl::NotOpenErr;
    return setLockWithin(fd_, F_WRLCK, kAppend, kWait) ? 0 : rtl::IsLockedErr;
}

void ShareLock::unlockAppend() {
    if (fd_ >= 0) setLock(fd_, F_UNLCK, kAppend);
}

int ShareLock::takeWriteTurn(std::chrono::milliseconds wait) {
    if (fd_ < 0 || writeTurn_) return 0;
    const auto until = std::chrono::steady_clock::now() + wait;
    // Those already waiting go first: without this, a writer that ends its transaction and
    // at once starts the next takes the turn again before a waiting one wakes up.
    while (heldByOther(fd_, F_WRLCK, kTurnWanted) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!setLock(fd_, F_RDLCK, kTurnWanted)) {
        if (errno == EBADF) return 0; // opened for reading only: it writes nothing
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    const bool taken =
        setLockWithin(fd_, F_WRLCK, kWriteTurn, std::max(left, std::chrono::milliseconds(0)));
    const int err = errno;
    setLock(fd_, F_UNLCK, kTurnWanted);
    if (taken) {
        writeTurn_ = true;
        return 0;
    }
    return err == EBADF ? 0 : rtl::IsLockedErr;
}

void ShareLock::releaseWriteTurn() {
    if (fd_ < 0 || !writeTurn_) return;
    setLock(fd_, F_UNLCK, kWriteTurn);
    writeTurn_ = false;
}

void ShareLock::unlockFile() {
    if (fd_ < 0 || !fileLocked_) return;
    setLock(fd_, F_UNLCK, kFileLock);
    fileLocked_ = false;
}

bool ShareLock::lockedByOther() const {
    return fd_ >= 0 && !fileLocked_ && heldByOther(fd_, F_RDLCK, kFileLock);
}

} // namespace vx::data
