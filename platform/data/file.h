// FILE: a declared file with its record buffer, its name variable, its owner and its state.
//
// Declare a file once its record struct and Layout exist:
//
//     thread_local LangFileRecord LTF;
//     thread_local File LANGFILE(langFileLayout(), &LTF, nameFrom(G_LANGFILE));
//
// A `thread_local` declaration gives each thread its own record buffer, position and
// database connection; a plain one shares them between the threads of the process. The
// statements (statements.h) report through ERRORCODE()/ERROR()/ERRORFILE(): 0 after success.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/file_errors.h"
#include "platform/data/layout.h"
#include "platform/data/share_lock.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"

namespace vx::data {

class Driver;
class File;

// KEY: one declared key of a file; the statements that take a key act on its file.
class Key {
public:
    Key(File& file, std::size_t index) : file_(&file), index_(index) {}
    File& file() const { return *file_; }
    std::size_t index() const { return index_; }
    const KeyDeclaration& declaration() const;

private:
    File* file_;
    std::size_t index_;
};

// Where a file's physical name comes from: read each time the file is created or opened.
using NameSource = std::function<std::string()>;
template <std::size_t N> NameSource nameFrom(const rtl::String<N>& variable) {
    return [&variable] { return variable.str(); };
}
template <std::size_t N> NameSource nameFrom(const rtl::CString<N>& variable) {
    return [&variable] { return variable.str(); };
}
inline NameSource nameFrom(const std::string& variable) {
    return [&variable] { return std::string(rtl::clipped(variable)); };
}
inline NameSource fixedName(std::string name) {
    return [name = std::move(name)] { return name; };
}

// The run-time's access (low nibble) and share (high nibble) mode numbers of OPEN.
namespace mode {
inline constexpr int ReadOnly = 0x00;
inline constexpr int WriteOnly = 0x01;
inline constexpr int ReadWrite = 0x02;
inline constexpr int AnyAccess = 0x00; // compatibility: treated as deny all
inline constexpr int DenyAll = 0x10;
inline constexpr int DenyWrite = 0x20;
inline constexpr int DenyRead = 0x30;
inline constexpr int DenyNone = 0x40;
} // namespace mode

class File {
public:
    // `record` is the buffer the layout describes; `owner` gives the owner password (none
    // when empty or not given).
    File(const Layout& layout, void* record, NameSource name, NameSource owner = {});
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    const Layout& layout() const { return *layout_; }
    void* record() { return record_; }
    const void* record() const { return record_; }
    Key& key(std::size_t index) { return keys_.at(index); }
    Key& key(std::string_view name); // throws std::out_of_range for an undeclared name

    // The statements (also as free functions in statements.h).
    void CREATE();
    // CREATE for a file that should exist: leaves an existing one as it is (no error), so that
    // programs creating a missing file at the same moment all keep what they write into it.
    void createIfMissing();
    void OPEN(int accessMode = mode::ReadWrite | mode::DenyWrite);
    void CLOSE();
    void ADD();
    void APPEND(); // ADD without key checks is not offered: the same as ADD
    // ADD of a text line given whole, wider than the record's field (text files only; other
    // files answer "function not supported").
    void ADDLINE(std::string_view line);
    void PUT();
    void DELETE();
    void GET(const Key& key);
    void GET(long long position);
    void REGET(long long position) { GET(position); }
    void REGET(const Key& key, long long position);
    void SET();                   // physical order from the start
    void SET(long long position); // physical order from a position
    void SET(const Key& key);     // key order from the start (NEXT) or end (PREVIOUS)
    void SET(const Key& key, const Key& values); // key order from the buffer's key values
    void RESET(const Key& key, long long position);
    void RESET(long long position) { SET(position); }
    void NEXT();
    void PREVIOUS();
    // The record last read whole, wider than the record buffer where the driver keeps more
    // (text files: the whole line); empty otherwise.
    std::string_view lineRead() const;
    long long POSITION() const;
    long long POINTER() const { return POSITION(); }
    long long RECORDS();
    // For a scroll bar over a key's order: how many records it holds whose first `leading`
    // key fields equal the record buffer's (0: all it holds); how many come before the key
    // values in the record buffer (with record number `position` breaking ties); and the
    // record number of the record `rank` records into the order (0 the first; 0 past its
    // end).
    long long countInKey(const Key& key, std::size_t leading);
    long long rankInKey(const Key& key, long long position);
    long long recordAtRank(const Key& key, long long rank);
    void EMPTY();
    void STREAM();
    void FLUSH();
    // True while the batch STREAM began is going; false before STREAM, after FLUSH, and once a
    // failed write dropped the batch (what it held is then not in the file).
    bool inBatch() const;
    // Ends the batch STREAM began without writing it: the file is as it was before STREAM.
    void dropBatch();
    void BUILD();
    std::string SEND(std::string_view command);
    void LOCK(int seconds = 0);
    void UNLOCK();
    void REMOVE();
    void CLEAR() { layout_->clear(record_); }

    bool isOpen() const { return open_; }
    int openMode() const { return mode_; }
    // The physical name it was last created or opened under.
    const std::string& physicalName() const { return path_; }
    std::string NAME() const { return path_; }

    // Generic field access (the file manager, browses, views).
    std::size_t fieldCount() const { return layout_->fields().size(); }
    std::optional<std::size_t> fieldIndex(std::string_view name) const {
        return layout_->fieldIndex(name);
    }
    rtl::Value field(std::size_t index) const { return layout_->value(record_, index); }
    void setField(std::size_t index, const rtl::Value& v) { layout_->setValue(record_, index, v); }

    // Used by LOGOUT/COMMIT/ROLLBACK.
    int beginTransaction(int seconds);
    int commitTransaction();
    int rollbackTransaction();

private:
    bool requireOpen();
    bool requireKeyOf(const Key& key);
    bool requireWrite();
    void report(int code);
    void report(int code, std::string_view detail);
    // Resolves the name into path_; false (the error reported) when there is none or it is
    // one that the system cannot take.
    bool resolvePath();

    const Layout* layout_;
    void* record_;
    NameSource name_;
    NameSource owner_;
    std::deque<Key> keys_;
    std::unique_ptr<Driver> driver_;
    std::string path_;
    int mode_ = 0;
    bool open_ = false;
    bool quickScan_ = false;
    bool fullBuild_ = false;
};

// A File that holds its own record struct: `thread_local RecordFile<LangFileRecord> LANGFILE(...)`
// gives each thread its own buffer along with its own state.
template <class Record> class RecordFile : public File {
public:
    RecordFile(const Layout& layout, NameSource name, NameSource owner = {})
        : File(layout, &rec, std::move(name), std::move(owner)) {}
    Record rec{};
};

} // namespace vx::data
