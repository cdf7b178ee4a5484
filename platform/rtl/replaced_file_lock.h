// A lock between programs on a file that its writers replace whole (a temporary file renamed
// over it), held from reading the file to renaming its new content over it, so that two
// programs changing one INI file at once never lose each other's changes.
//
// The lock is an advisory lock on the file itself. A writer that waited for it may find the
// file replaced meanwhile: the lock on the old file is let go and taken on the new one. A
// missing file is first created empty, so that there is something to lock. The wait is
// bounded; readers take no lock (they see the old file or the new one, whole).
#pragma once

#include <string>

namespace vx::rtl {

class ReplacedFileLock {
public:
    ReplacedFileLock() = default;
    ~ReplacedFileLock() { release(); }
    ReplacedFileLock(const ReplacedFileLock&) = delete;
    ReplacedFileLock& operator=(const ReplacedFileLock&) = delete;

    // Waits up to `milliseconds` for the lock on `path` (a path without links to follow).
    // 0, EWOULDBLOCK when the wait ran out, or the errno of a failed open. Where the file
    // system offers no locks the file is taken unlocked, as it was before locks existed.
    int acquire(const std::string& path, int milliseconds);
    // True when acquire created the file (empty) because it was missing.
    bool created() const { return created_; }
    // Removes the empty file that acquire created, when the write did not happen.
    void removeCreated();
    void release();

private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
};

} // namespace vx::rtl
