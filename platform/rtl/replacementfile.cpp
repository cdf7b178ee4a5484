#include "platform/rtl/replacementfile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/rtl/error.h"
#include "platform/rtl/final_link.h"
#include "platform/rtl/path.h"

namespace vx::rtl {

std::string_view describeNotAFile(unsigned mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
    if (S_ISFIFO(mode)) return "a pipe, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "not a regular file";
}

int createTemporaryBeside(const std::string& target, const struct stat* replaced,
                          std::string& temporary) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::size_t kRandomLetters = 10;
    // "." + name + "." + letters; a long name gives way, so that the temporary name still
    // fits where the file's own name does.
    const std::string name = namePart(target);
    const std::size_t room = NAME_MAX - 2 - kRandomLetters;
    const std::string stem =
        joinPath(folderPart(target), "." + name.substr(0, std::min(name.size(), room)) + ".");
    // A new file gets the umask's bits from the system, as every program's does; a
    // replacement is private until it has the bits of the file it replaces.
    const mode_t mode = replaced ? 0600 : 0666;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        unsigned char random[kRandomLetters];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
        temporary = stem;
        for (unsigned char r : random) temporary += kLetters[r % (sizeof kLetters - 1)];
        fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) return -1;
    }
    if (fd < 0) {
        errno = EEXIST;
        return -1;
    }
    if (replaced) {
        // The group first: changing it may clear set-id bits. A user outside the old file's
        // group cannot give it that group; the new file then keeps the user's own.
        const bool regrouped = ::fchown(fd, static_cast<uid_t>(-1), replaced->st_gid) == 0;
        static_cast<void>(regrouped);
        if (::fchmod(fd, replaced->st_mode & 07777) != 0) {
            const int err = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            errno = err;
            return -1;
        }
    }
    return fd;
}

bool fileToReplace(const std::string& path, std::string_view name, std::string& out) {
    if (int err = pathToWrite(path, out)) {
        setFileError(err, name);
        return false;
    }
    struct stat st {};
    if (::lstat(out.c_str(), &st) != 0) {
        if (errno == ENOENT) return true; // made anew
        setFileError(errno, name);
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    setError(NoAccessErr, name, describeNotAFile(st.st_mode));
    return false;
}

ReplacementFile::ReplacementFile(const std::string& target, std::string_view name) : name_(name) {
    if (!fileToReplace(target, name_, target_)) {
        error_ = EACCES; // ERRORCODE says why
        return;
    }
    struct stat replaced {};
    const bool replacing = ::lstat(target_.c_str(), &replaced) == 0;
    fd_ = createTemporaryBeside(target_, replacing ? &replaced : nullptr, temporary_);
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
        if (wrote < 0) {
            error_ = errno;
            setFileError(error_, name_);
        } else {
            bytes.remove_prefix(static_cast<std::size_t>(wrote));
        }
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
