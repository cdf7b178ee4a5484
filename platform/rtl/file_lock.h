// An advisory lock held while a small read-change-write of a shared file runs (the log-on
// count of an INI file), so two programs doing it at the same moment take turns. The lock
// is on a file of its own beside the shared one ("<path>.lock"), because the INI writer
// replaces the shared file rather than writing into it. A killed process holds nothing.
#pragma once

#include <string_view>

namespace vx::rtl {

class ExclusiveFileLock {
public:
    // Waits until the lock for `path` is held; without a lock file (a folder that cannot be
    // written) nothing is held and the work goes on unprotected.
    explicit ExclusiveFileLock(std::string_view path);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace vx::rtl
