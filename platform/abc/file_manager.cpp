/*
 * Opens, reads and writes one declared file, reaching the calling thread's file through the
 * accessor on each call. Open and Close count opens per file object in opens_, so nested opens
 * share one real open and the last Close ends it. Failures go through reportFile, which names the
 * file to the error object. Inserts renumber auto-numbered keys and retry when the number was
 * taken meanwhile.
 */
#include "platform/abc/file_manager.h"

#include <chrono>
#include <thread>

#include "platform/abc/error_class.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/system.h"

namespace vx::abc {

using rtl::ERRORCODE;

void FileManager::Init(FileAccessor file, ErrorClass& errors, std::string_view label) {
    accessor_ = std::move(file);
    errors_ = &errors;
    label_ = label.empty() ? accessor_().layout().name() : std::string(label);
    keys_.clear();
    opens_.clear();
}

void FileManager::Init(data::File& file, ErrorClass& errors, std::string_view label) {
    Init([&file]() -> data::File& { return file; }, errors, label);
}

void FileManager::Kill() {
    keys_.clear();
    opens_.clear();
}

void FileManager::AddKey(const data::Key& key, std::string_view description, bool autoNumber) {
    keys_.push_back({key.index(), std::string(description), autoNumber});
}

bool FileManager::HasAutoNumber() const {
    for (const auto& k : keys_)
        if (k.autoNumber) return true;
    return false;
}

// Never answers Benign, so callers always see a failure; without an error object nothing is shown.
int FileManager::reportFile(int messageId) {
    if (!errors_) return Notify;
    // The user knows a file by where it lies; the label serves while it has no name yet.
    const std::string& path = file().physicalName();
    int level = errors_->ThrowFile(messageId, path.empty() ? label_ : path);
    return level == Benign ? Notify : level;
}

// With LockRecover 10 and 200 ms pauses, a held file is tried about 50 times. Only a missing file
// is created and only a held file retried; any other error is reported as Fatal at once.
int FileManager::openWithRetry() {
    data::File& f = file();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(LockRecover);
    for (;;) {
        data::OPEN(f, OpenMode);
        int e = ERRORCODE();
        if (e == rtl::NoFileErr && Create) {
            f.createIfMissing(); // keeps a file that another program created meanwhile
            if (ERRORCODE()) {
                reportFile(Msg_CreateFailed);
                return Fatal;
            }
            data::OPEN(f, OpenMode);
            e = ERRORCODE();
        }
        if (e == 0) return Benign;
        // Another user holds the file: try again for a while, as a person would.
        bool held = e == rtl::NoAccessErr || e == rtl::IsLockedErr;
        if (!held || std::chrono::steady_clock::now() >= deadline) {
            reportFile(held ? Msg_FileLocked : Msg_OpenFailed);
            return Fatal;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

int FileManager::Open() {
    data::File& f = file();
    int& count = opens_[&f];
    // A counted file that is no longer open falls through and is opened again, with its count
    // reset.
    if (count > 0 && f.isOpen()) {
        ++count;
        rtl::clearError();
        return Benign;
    }
    if (f.isOpen()) { // opened by the program itself: use it, close it with the last close
        count = 1;
        rtl::clearError();
        return Benign;
    }
    int level = openWithRetry();
    count = level == Benign ? 1 : 0;
    return level;
}

int FileManager::UseFile() {
    data::File& f = file();
    auto it = opens_.find(&f);
    if (it != opens_.end() && it->second > 0 && f.isOpen()) return Benign;
    return Open();
}

// A Close without a counted open does nothing.
void FileManager::Close() {
    data::File& f = file();
    auto it = opens_.find(&f);
    if (it == opens_.end() || it->second <= 0) return;
    if (--it->second == 0) {
        opens_.erase(it);
        data::CLOSE(f);
    }
}

int FileManager::openCount() const {
    auto it = opens_.find(&file());
    return it == opens_.end() ? 0 : it->second;
}

int FileManager::Fetch(const data::Key& key) {
    data::File& f = file();
    data::GET(f, f.key(key.index()));
    return ERRORCODE() ? Notify : Benign;
}

int FileManager::Fetch(long long position) {
    data::GET(file(), position);
    return ERRORCODE() ? Notify : Benign;
}

// The end of the file (NoRecErr) answers Notify without a message.
int FileManager::Next() {
    data::NEXT(file());
    if (ERRORCODE() == 0) return Benign;
    if (ERRORCODE() != rtl::NoRecErr) reportFile(Msg_ReadFailed);
    return Notify;
}

int FileManager::Previous() {
    data::PREVIOUS(file());
    if (ERRORCODE() == 0) return Benign;
    if (ERRORCODE() != rtl::NoRecErr) reportFile(Msg_ReadFailed);
    return Notify;
}

// Each single-field auto-numbered key takes the last record's field in that key's order plus one:
// a highest value of 41 gives 42, and an empty file gives 1. The buffer is restored around the
// read, so only that field changes. Keys of several fields are skipped.
void FileManager::numberAutoKeys() {
    data::File& f = file();
    for (const auto& k : keys_) {
        if (!k.autoNumber) continue;
        const auto& components = f.key(k.index).declaration().components;
        if (components.size() != 1) continue; // numbered by the store when added
        std::size_t field = components.front();
        std::string saved = SaveBuffer();
        long long next = 1;
        data::SET(f.key(k.index));
        data::PREVIOUS(f);
        if (ERRORCODE() == 0) next = f.field(field).integer() + 1;
        RestoreBuffer(saved);
        f.setField(field, rtl::Value(next));
    }
    rtl::clearError();
}

int FileManager::PrimeRecord(bool suppressClear) {
    if (!suppressClear) file().CLEAR();
    numberAutoKeys();
    return Benign;
}

// Reads by each unique key from the buffer's values; a hit at a position other than `self` is a
// clash. The buffer is restored after every read.
std::string FileManager::duplicateKeyOf(long long self) {
    data::File& f = file();
    std::string saved = SaveBuffer();
    std::string found;
    for (const auto& k : keys_) {
        const auto& decl = f.key(k.index).declaration();
        if (decl.flags.duplicates) continue;
        data::GET(f, f.key(k.index));
        bool clash = ERRORCODE() == 0 && (self == 0 || data::POSITION(f) != self);
        RestoreBuffer(saved);
        if (clash) {
            found = k.description.empty() ? decl.name : k.description;
            break;
        }
    }
    return found;
}

// An auto-numbered clash renumbers and adds again, so AutoNumberRetries 5 allows at most six adds.
// DupKeyErr is set again after duplicateKeyOf's reads changed the error.
int FileManager::add(bool report) {
    data::File& f = file();
    for (int attempt = 0;; ++attempt) {
        data::ADD(f);
        int e = ERRORCODE();
        if (e == 0) return Benign;
        if (e == rtl::DupKeyErr) {
            std::string key = duplicateKeyOf();
            bool autoKey = false;
            for (const auto& k : keys_)
                if (k.autoNumber &&
                    (k.description == key || f.key(k.index).declaration().name == key))
                    autoKey = true;
            // Another user took the number meanwhile: the next one is as good.
            if (autoKey && attempt < AutoNumberRetries) {
                numberAutoKeys();
                continue;
            }
            rtl::setError(rtl::DupKeyErr, f.NAME());
            if (report && errors_) {
                errors_->SetField(key);
                return reportFile(Msg_DuplicateKey);
            }
            return Notify;
        }
        return report ? reportFile(Msg_AddFailed) : Notify;
    }
}

int FileManager::Insert() {
    return add(true);
}

int FileManager::TryInsert() {
    return add(false);
}

int FileManager::Update() {
    data::File& f = file();
    // Taken before the PUT so duplicateKeyOf skips the record being changed.
    const long long self = data::POSITION(f);
    data::PUT(f);
    int e = ERRORCODE();
    if (e == 0) return Benign;
    if (e == rtl::DupKeyErr && errors_) {
        errors_->SetField(duplicateKeyOf(self));
        rtl::setError(e, f.NAME());
        return reportFile(Msg_DuplicateKey);
    }
    return reportFile(Msg_PutFailed);
}

// Any answer but Yes deletes nothing and answers User; without an error object no question is
// asked.
int FileManager::DeleteRecord(bool query) {
    if (query && errors_ &&
        errors_->Message(Msg_ConfirmDelete, rtl::BUTTON_YES + rtl::BUTTON_NO, rtl::BUTTON_NO) !=
            rtl::BUTTON_YES)
        return User;
    data::DELETE(file());
    return ERRORCODE() ? reportFile(Msg_DeleteFailed) : Benign;
}

long long FileManager::Position() const {
    return data::POSITION(file());
}

std::string FileManager::SaveBuffer() const {
    const data::File& f = file();
    std::string out(f.layout().packedSize(), '\0');
    f.layout().pack(f.record(), out.data());
    return out;
}

// A string of any other size than the packed size is ignored.
void FileManager::RestoreBuffer(const std::string& saved) const {
    data::File& f = file();
    if (saved.size() == f.layout().packedSize()) f.layout().unpack(saved.data(), f.record());
}

} // namespace vx::abc
