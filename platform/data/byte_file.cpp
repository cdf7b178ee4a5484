#include "platform/data/byte_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/data/file_replacement.h"
#include "platform/rtl/error.h"
#include "platform/rtl/replacementfile.h"

namespace vx::data {
namespace {

int openError(int err) {
    switch (err) {
    case ENOENT:
        return rtl::NoFileErr;
    case ENOTDIR:
        return rtl::NoPathErr;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ELOOP: // a link someone else planted in place of the file
        return rtl::NoAccessErr;
    case EMFILE:
    case ENFILE:
        return rtl::TooManyFilesErr;
    default:
        return rtl::FileSystemErr;
    }
}

bool writeAll(int fd, const char* p, std::size_t n, off_t at) {
    while (n > 0) {
        ssize_t w = pwrite(fd, p, n, at);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
        at += w;
    }
    return true;
}

} // namespace

ByteFile::~ByteFile() {
    close();
}

int ByteFile::create(const std::string& named, const std::string&) {
    // An empty file put in the old one's place: a reader of the old file keeps what it read,
    // and a pipe or device in its place is never replaced.
    FileReplacement file;
    if (int e = file.begin(named)) return fail(e, file.detail());
    if (file.putInPlace() != 0) return fail(rtl::ERRORCODE(), file.detail());
    return 0;
}

int ByteFile::createIfMissing(const std::string& path, const std::string&) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? 0 : openError(errno);
    ::close(fd);
    return 0;
}

int ByteFile::open(const std::string& path, int mode, const std::string&) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return openError(errno);
    // A pipe would block the reader and a device never end.
    if (!S_ISREG(st.st_mode))
        return fail(rtl::NoAccessErr, std::string(rtl::describeNotAFile(st.st_mode)));
    if (int e = share_.acquire(path, mode)) return e;
    readOnly_ = (mode & 0x0F) == 0;
    fd_ = ::open(path.c_str(), (readOnly_ ? O_RDONLY : O_RDWR) | O_CLOEXEC);
    if (fd_ < 0) {
        int e = openError(errno);
        share_.release();
        return e;
    }
    readFrom_ = 0;
    current_ = 0;
    return 0;
}

void ByteFile::close() {
    if (fd_ >= 0) {
        writeOut();
        streaming_ = false;
        ::close(fd_);
        fd_ = -1;
    }
    share_.release();
}

int ByteFile::checkWrite() const {
    if (readOnly_) return rtl::NoAccessErr;
    if (share_.lockedByOther()) return rtl::IsLockedErr;
    return 0;
}

long long ByteFile::fileSize() const {
    struct stat st {};
    return fstat(fd_, &st) == 0 ? static_cast<long long>(st.st_size) : 0;
}

int ByteFile::writeOut() {
    if (pending_.empty()) return 0;
    // Another program may append too: the end is found and written under one lock.
    if (int e = share_.lockAppend()) return e;
    bool ok = writeAll(fd_, pending_.data(), pending_.size(), static_cast<off_t>(fileSize()));
    share_.unlockAppend();
    pending_.clear();
    return ok ? 0 : rtl::FileSystemErr;
}

int ByteFile::append(const std::string& bytes) {
    if (int e = checkWrite()) return e;
    if (streaming_) {
        long long at = fileSize() + static_cast<long long>(pending_.size());
        pending_ += bytes;
        current_ = at + 1;
        currentSize_ = bytes.size();
        return 0;
    }
    if (int e = share_.lockAppend()) return e;
    long long at = fileSize();
    bool ok = writeAll(fd_, bytes.data(), bytes.size(), static_cast<off_t>(at));
    share_.unlockAppend();
    if (!ok) return rtl::FileSystemErr;
    current_ = at + 1;
    currentSize_ = bytes.size();
    return 0;
}

int ByteFile::writeAt(long long offset, const std::string& bytes) {
    if (int e = checkWrite()) return e;
    if (int e = writeOut()) return e;
    return writeAll(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset))
               ? 0
               : rtl::FileSystemErr;
}

int ByteFile::readAt(long long offset, std::size_t size, std::string& out) {
    if (int e = writeOut()) return e;
    out.resize(size);
    std::size_t got = 0;
    while (got < size) {
        ssize_t r = pread(fd_, out.data() + got, size - got,
                          static_cast<off_t>(offset) + static_cast<off_t>(got));
        if (r < 0) {
            if (errno == EINTR) continue;
            return rtl::FileSystemErr;
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    out.resize(got);
    return 0;
}

int ByteFile::setFile(long long position) {
    readFrom_ = position > 0 ? position - 1 : 0;
    return 0;
}

int ByteFile::empty() {
    if (int e = checkWrite()) return e;
    pending_.clear();
    if (ftruncate(fd_, 0) != 0) return rtl::FileSystemErr;
    readFrom_ = 0;
    current_ = 0;
    return 0;
}

int ByteFile::stream() {
    streaming_ = true;
    return 0;
}

int ByteFile::flush() {
    streaming_ = false;
    return writeOut();
}

} // namespace vx::data
