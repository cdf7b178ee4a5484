// What the text and binary drivers share: a plain file opened under the share modes, written
// at its end in whole records (one write each, or one per FLUSH under STREAM, so a killed
// writer never leaves part of a record; the end is found and written under a lock, so the
// appends of several programs never overwrite each other), read sequentially from a byte
// position. CREATE never follows a link in place of the file that someone else planted.
#pragma once

#include <string>

#include "platform/data/driver.h"
#include "platform/data/share_lock.h"

namespace vx::data {

class ByteFile : public Driver {
public:
    ByteFile(const Layout& layout, void* record) : layout_(layout), record_(record) {}
    ~ByteFile() override;

    int create(const std::string& path, const std::string& owner) override;
    int createIfMissing(const std::string& path, const std::string& owner) override;
    int open(const std::string& path, int mode, const std::string& owner) override;
    void close() override;
    int erase() override { return FunctionNotSupportedErr; }
    int getByKey(std::size_t) override { return FunctionNotSupportedErr; }
    int setKey(std::size_t, bool) override { return FunctionNotSupportedErr; }
    int resetKey(std::size_t, long long) override { return FunctionNotSupportedErr; }
    int setFile(long long position) override;
    int previous() override { return FunctionNotSupportedErr; }
    long long position() const override { return current_; }
    int empty() override;
    int stream() override;
    int flush() override;
    bool inBatch() const override { return streaming_; }
    int dropBatch() override {
        pending_.clear();
        streaming_ = false;
        return 0;
    }
    int build() override { return 0; }
    int lock(int seconds) override { return share_.lockFile(seconds); }
    int unlock() override {
        share_.unlockFile();
        return 0;
    }
    int begin(int) override { return FunctionNotSupportedErr; }
    int commit() override { return FunctionNotSupportedErr; }
    int rollback() override { return FunctionNotSupportedErr; }

protected:
    // Appends whole records: at once, or at FLUSH while streaming.
    int append(const std::string& bytes);
    int writeAt(long long offset, const std::string& bytes);
    // Up to `size` bytes from `offset` (fewer at the end of the file).
    int readAt(long long offset, std::size_t size, std::string& out);
    int checkWrite() const;
    long long fileSize() const;

    const Layout& layout_;
    void* record_;
    int fd_ = -1;
    bool readOnly_ = false;
    long long readFrom_ = 0; // byte offset NEXT reads from
    long long current_ = 0;  // 1-based byte position of the record last read or written
    std::size_t currentSize_ = 0;

private:
    int writeOut();
    ShareLock share_;
    bool streaming_ = false;
    std::string pending_;
};

} // namespace vx::data
