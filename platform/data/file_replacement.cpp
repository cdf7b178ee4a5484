/*
 * Writes a new file under a temporary name beside its target and renames it into place once whole;
 * until then the destructor removes the temporary. begin resolves the target, refuses anything but
 * a regular file and, when replacing, checks the share lock before creating the empty temporary.
 * putInPlace repeats that check, then renames. Every error passes through fail, which sets the
 * run-time error for the name given to begin.
 */
#include "platform/data/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/data/share_lock.h"
#include "platform/rtl/error.h"
#include "platform/rtl/final_link.h"
#include "platform/rtl/read_epoch.h"
#include "platform/rtl/replacementfile.h"

namespace vx::data {

// Checks the folder part up to and including the last slash ("a/b.dat" checks "a/", a bare name
// "."): a missing folder or a non-folder gives NoPathErr, anything else NoAccessErr.
int folderError(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return rtl::NoPathErr;
    return rtl::NoAccessErr;
}

FileReplacement::~FileReplacement() {
    if (temporary_.empty() || placed_) return;
    std::remove(temporary_.c_str());
    std::remove((temporary_ + "-journal").c_str());
}

int FileReplacement::fail(int code, std::string detail) {
    detail_ = std::move(detail);
    rtl::setError(code, named_, detail_);
    return code;
}

int FileReplacement::begin(const std::string& named, bool replace) {
    named_ = named;
    replace_ = replace;
    detail_.clear();
    if (int err = rtl::pathToWrite(named, target_))
        return fail(err == ELOOP ? rtl::NoAccessErr : folderError(named));
    struct stat st {};
    // lstat does not follow a link, so a link still at the target fails S_ISREG below and is
    // refused.
    exists_ = ::lstat(target_.c_str(), &st) == 0;
    if (exists_) {
        if (!S_ISREG(st.st_mode))
            return fail(rtl::NoAccessErr, std::string(rtl::describeNotAFile(st.st_mode)));
        // No temporary is made here; the caller learns of the existing file through exists().
        if (!replace) return 0;
        // Refused now, before anything is written, as well as when it is put in place.
        ShareLock exclusive;
        if (int e = exclusive.acquire(target_, 0x12)) return fail(e);
    }
    // The old file's stat is passed so the new one can take its permissions and group.
    const int fd = rtl::createTemporaryBeside(target_, exists_ ? &st : nullptr, temporary_);
    if (fd < 0) {
        const int err = errno;
        // Cleared so the destructor does not remove a name that was never made.
        temporary_.clear();
        return fail(err == ENOENT || err == ENOTDIR ? rtl::NoPathErr : folderError(target_));
    }
    ::close(fd);
    rtl::clearError();
    return 0;
}

int FileReplacement::putInPlace() {
    if (temporary_.empty()) return fail(rtl::NotOpenErr);
    ShareLock exclusive;
    struct stat st {};
    if (replace_ && ::lstat(target_.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return fail(rtl::NoAccessErr, std::string(rtl::describeNotAFile(st.st_mode)));
        // Checked again, since another program may have opened the old file since begin.
        if (int e = exclusive.acquire(target_, 0x12)) return fail(e);
    }
    if (replace_) {
        placed_ = std::rename(temporary_.c_str(), target_.c_str()) == 0;
    } else {
        // When this fails with EEXIST, or the fallback link does, 0 is answered with placed_
        // false, and the destructor removes the temporary while the other program's file stays.
        // After a successful link, placed_ is also false, so only the temporary name is removed.
        placed_ = renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(),
                            RENAME_NOREPLACE) == 0;
        // A file system without that rename: a new link fails as well where a file exists.
        // Where another program created the file meanwhile, theirs is kept.
        if (!placed_ &&
            !((errno == EINVAL || errno == ENOSYS) &&
              link(temporary_.c_str(), target_.c_str()) == 0) &&
            errno != EEXIST)
            return fail(errno == EACCES || errno == EPERM ? rtl::NoAccessErr : rtl::FileSystemErr);
    }
    if (replace_ && !placed_)
        return fail(errno == EACCES || errno == EPERM ? rtl::NoAccessErr : rtl::FileSystemErr);
    // Advancing the read epoch drops pages read ahead before the file changed.
    rtl::advanceReadEpoch();
    rtl::clearError();
    return 0;
}

} // namespace vx::data
