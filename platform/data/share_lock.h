// The run-time's share modes and file LOCK between openers, on open-file-description locks
// (F_OFD_SETLK) over a byte range of the file that SQLite never locks.
//
// Each opener holds shared locks on the bytes that stand for what it does (read, write) and
// what it denies (read, write); an open that clashes with another opener's answer fails with
// access denied. The locks go with the process, so a killed process holds nothing. No wait
// is endless: a program that locks the whole file without regard to us (any reader may) makes
// an open fail with access denied after a few seconds, as for a file another program holds.
// Writers take turns (takeWriteTurn) in the order they came, so none is starved.
#pragma once

#include <chrono>
#include <string>

namespace vx::data {

class ShareLock {
public:
    ShareLock() = default;
    ~ShareLock() { release(); }
    ShareLock(const ShareLock&) = delete;
    ShareLock& operator=(const ShareLock&) = delete;

    // 0, or NoFileErr / NoAccessErr (the modes clash or the file cannot be opened).
    int acquire(const std::string& path, int accessMode);
    void release();
    bool held() const { return fd_ >= 0; }

    // LOCK: waits up to `seconds` for the file lock; 0 or IsLockedErr.
    int lockFile(int seconds);
    void unlockFile();
    bool fileLocked() const { return fileLocked_; }
    // Held while an append finds the end of the file and writes there, so that the appends of
    // several openers never overwrite each other. 0, or IsLockedErr when the wait ran out.
    int lockAppend();
    void unlockAppend();
    // True while another opener holds LOCK on the file.
    bool lockedByOther() const;

    // The write turn: held by one writer of the file at a time, from the start of a write
    // transaction to its end, and handed on fairly: a writer that wants a turn first lets
    // those already waiting for one go before it, so a writer that keeps committing never
    // starves another into "locked". Waits up to `wait`; 0, or IsLockedErr when the wait ran
    // out. A descriptor that cannot take write locks (a file we may only read) takes no turn.
    int takeWriteTurn(std::chrono::milliseconds wait);
    void releaseWriteTurn();
    bool writeTurnHeld() const { return writeTurn_; }

private:
    int fd_ = -1;
    unsigned long long dev_ = 0;
    unsigned long long ino_ = 0;
    bool fileLocked_ = false;
    bool writeTurn_ = false;
};

} // namespace vx::data
