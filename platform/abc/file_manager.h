// The file manager: one declared file with its record buffer, name, keys (described for
// messages, some auto-numbered) and the error object that reports for it.
//
// Files of the suite are declared per thread (each thread has its own record buffer and
// state) while their managers are shared by every thread: a manager reaches the calling
// thread's file through an accessor, keys by their number, and counts opens per thread, so
// that a window closes only what it opened.
//
// Operations answer a Level: Benign (0) on success; Notify after a failure that was shown
// through the error object (or that needs no message: the end of a file, a missing record);
// Fatal when the file cannot be opened.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/abc/levels.h"
#include "platform/data/file.h"

namespace vx::abc {

class ErrorClass;

class FileManager {
public:
    using FileAccessor = std::function<data::File&()>;

    FileManager() = default;
    virtual ~FileManager() = default;
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    // Binds the manager. `label` names the file in messages until it has a physical name
    // (blank: the layout's name).
    virtual void Init(FileAccessor file, ErrorClass& errors, std::string_view label = {});
    void Init(data::File& file, ErrorClass& errors, std::string_view label = {});
    virtual void Kill();
    void SetErrors(ErrorClass& errors) { errors_ = &errors; }
    ErrorClass* errors() const { return errors_; }

    // Keys with the description shown in messages; an auto-numbered key gets the next
    // number (highest + 1) in its last field when a record is primed.
    void AddKey(const data::Key& key, std::string_view description, bool autoNumber = false);
    // True when a key of the file is auto-numbered.
    bool HasAutoNumber() const;

    // Settings of Open.
    int OpenMode = data::mode::ReadWrite | data::mode::DenyNone;
    bool Create = true;   // a missing file is created
    int LockRecover = 10; // seconds to go on trying a file another user holds
    // Tries at most this many numbers when an auto-numbered insert meets a number taken
    // meanwhile by another user.
    int AutoNumberRetries = 5;

    data::File& file() const { return accessor_(); }
    const std::string& label() const { return label_; }

    // Opens the calling thread's file (created when missing), or counts one more open.
    virtual int Open();
    // Opens the file only when this thread has not opened it through the manager yet.
    virtual int UseFile();
    // Counts one open less; the file closes with the last.
    virtual void Close();
    int openCount() const;

    // Reads by key from the key fields in the record buffer; Notify when there is none.
    virtual int Fetch(const data::Key& key);
    int TryFetch(const data::Key& key) { return Fetch(key); }
    // Reads the record at a file position.
    virtual int Fetch(long long position);
    // The next and previous record of the order set by SET; Notify at the end.
    virtual int Next();
    virtual int Previous();

    // A new record in the buffer: cleared (unless suppressClear) and numbered.
    virtual int PrimeRecord(bool suppressClear = false);
    // Adds the buffer: Insert reports a failure through the error object, TryInsert does
    // not (both answer Notify).
    virtual int Insert();
    virtual int TryInsert();
    // Writes the buffer over the record last read.
    virtual int Update();
    // Deletes the record last read; with `query`, only after the user confirmed it (User
    // when the user said no).
    virtual int DeleteRecord(bool query = false);

    long long Position() const;
    // The record buffer, packed, to save and put back around reads.
    std::string SaveBuffer() const;
    void RestoreBuffer(const std::string& saved) const;

    // The description of the key a duplicate was refused by, blank when none is found. A
    // record at `self` (the one being changed) is no duplicate of itself.
    std::string duplicateKeyOf(long long self = 0);

protected:
    int reportFile(int messageId);

private:
    struct KeyInfo {
        std::size_t index;
        std::string description;
        bool autoNumber;
    };
    int add(bool report);
    void numberAutoKeys();
    int openWithRetry();

    FileAccessor accessor_;
    ErrorClass* errors_ = nullptr;
    std::string label_;
    std::vector<KeyInfo> keys_;
    std::map<const data::File*, int> opens_; // per thread's file
};

} // namespace vx::abc
