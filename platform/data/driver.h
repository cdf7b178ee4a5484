// What a file driver does for a File. Each call answers 0 or one of the run-time's error
// numbers; the File turns that into ERRORCODE(). A driver works on the File's record buffer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/file_errors.h"

namespace vx::data {

class Layout;

class Driver {
public:
    virtual ~Driver() = default;

    // A new, empty file in place of any old one (the file is not open).
    virtual int create(const std::string& path, const std::string& owner) = 0;
    // A new, empty file unless one exists: 0 either way. A file that another program creates
    // at the same moment is never replaced, so nothing it writes is lost.
    virtual int createIfMissing(const std::string& path, const std::string& owner) = 0;
    virtual int open(const std::string& path, int mode, const std::string& owner) = 0;
    virtual void close() = 0;

    virtual int add() = 0;
    // Adds a record holding `line` whole, however long, without the record buffer (text
    // files: one line); other drivers do not support it.
    virtual int addLine(std::string_view) { return FunctionNotSupportedErr; }
    // The record last read whole, however much wider than the record buffer (text files: the
    // line without its end); empty for drivers whose records are only the buffer.
    virtual std::string_view lineRead() const { return {}; }
    virtual int put() = 0;
    virtual int erase() = 0;

    virtual int getByKey(std::size_t key) = 0;
    virtual int getByPosition(long long position) = 0;
    // Sequence: a key from its start/end, or from the key values in the buffer; the file in
    // physical order from its start or from a position.
    virtual int setKey(std::size_t key, bool fromBuffer) = 0;
    virtual int setFile(long long position) = 0; // 0: the start
    // RESET: the key sequence so that NEXT reads the record at `position` first.
    virtual int resetKey(std::size_t key, long long position) = 0;
    virtual int next() = 0;
    virtual int previous() = 0;
    // The record last read (0 when none).
    virtual long long position() const = 0;

    virtual int records(long long& count) = 0;
    // Where records stand in a key's order, for a scroll bar over it: how many the key holds
    // whose first `leading` key fields equal those in the record buffer (0: all it holds);
    // how many come before the key values in the record buffer (with record number
    // `position` breaking ties); and the record number of the record `rank` records into the
    // order (0 the first; 0 past the end). Keyed files only.
    virtual int keyCount(std::size_t, std::size_t, long long&) { return FunctionNotSupportedErr; }
    virtual int keyRank(std::size_t, long long, long long&) { return FunctionNotSupportedErr; }
    virtual int keyRecordAt(std::size_t, long long, long long&) { return FunctionNotSupportedErr; }
    virtual int empty() = 0;
    virtual int stream() = 0;
    virtual int flush() = 0;
    // True while a batch begun by STREAM is going: its writes are not in the file until FLUSH.
    // False once it was dropped (a write of it failed), so that its writer can tell what it
    // lost.
    virtual bool inBatch() const { return false; }
    // Ends the batch without writing it: the file is as it was before STREAM.
    virtual int dropBatch() { return 0; }
    // True when EMPTY within a batch is a part of it, written with its other writes or not at
    // all.
    virtual bool emptiesWithinBatch() const { return false; }
    virtual int build() = 0;
    virtual int lock(int seconds) = 0;
    virtual int unlock() = 0;
    // LOGOUT's transaction on this file.
    virtual int begin(int seconds) = 0;
    virtual int commit() = 0;
    virtual int rollback() = 0;

    // What the last error answered was caused by, where its number alone does not say (empty
    // otherwise); taken by the File along with the error.
    std::string takeErrorDetail() { return std::exchange(errorDetail_, {}); }

protected:
    int fail(int code, std::string detail) {
        errorDetail_ = std::move(detail);
        return code;
    }

private:
    std::string errorDetail_;
};

} // namespace vx::data
