// Writes: ADD, PUT, DELETE, EMPTY and BUILD, each a transaction of its own or a part of the
// batch or transaction under way; LOCK, which keeps the writes of other programs out.
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <string_view>

#include "platform/data/keyed_store.h"
#include "platform/data/keyed_store_detail.h"
#include "platform/data/layout.h"
#include "platform/rtl/error.h"
#include "platform/rtl/read_epoch.h"
#include "platform/rtl/text.h"

namespace vx::data {

using namespace keyed_store_detail;

namespace {

constexpr auto kStreamLockCheckInterval = std::chrono::milliseconds(1);
// Counts LOCKs through every handle of the process.
std::atomic<unsigned> lockGeneration{0};

} // namespace

void KeyedStore::bindRecord(sqlite3_stmt* s, const char* record) const {
    const auto& fields = layout_.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        int param = static_cast<int>(i + 1);
        if (fields[i].isText()) {
            std::string_view t = layout_.text(record, i);
            if (fields[i].type == FieldType::STRING) t = rtl::clipped(t);
            sqlite3_bind_text(s, param, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_int64(s, param, layout_.number(record, i));
        }
    }
}

bool KeyedStore::lockedByOther() {
    if (!streaming_) return share_.lockedByOther();
    // A batch holds the file's write lock from STREAM to FLUSH, so another program's LOCK is
    // looked for at most once a millisecond (a system call per ADD would double its cost);
    // a LOCK through a handle of this process is seen at once.
    const auto now = std::chrono::steady_clock::now();
    const unsigned locks = lockGeneration.load(std::memory_order_acquire);
    if (lockCheckedLocks_ == locks && now - lockCheckedAt_ < kStreamLockCheckInterval) return false;
    if (share_.lockedByOther()) return true;
    lockCheckedAt_ = now;
    lockCheckedLocks_ = locks;
    return false;
}

int KeyedStore::beginWrite(bool& began) {
    began = false;
    if (readOnly_) return rtl::NoAccessErr;
    if (lockedByOther()) return rtl::IsLockedErr;
    if (streaming_ && sqlite3_get_autocommit(db_)) { // the batch is gone
        streaming_ = false;
        share_.releaseWriteTurn();
    }
    if (streaming_ || logout_) return 0;
    if (int e = share_.takeWriteTurn(kWriteTurnWait)) return e;
    int e = exec("BEGIN IMMEDIATE");
    began = e == 0;
    if (!began) share_.releaseWriteTurn();
    return e;
}

void KeyedStore::endFailedBatch(int result) {
    // A batch that SQLite has rolled back, or that failed for want of space or memory or on
    // an I/O error, is dropped whole and the file leaves batch mode: what comes after is
    // written record by record. A refused record (a duplicate key) leaves the batch going.
    const bool gone = sqlite3_get_autocommit(db_) != 0;
    if (!gone && result != rtl::FileSystemErr && result != rtl::NoMemErr) return;
    if (!gone) exec("ROLLBACK");
    streaming_ = false;
    share_.releaseWriteTurn();
}

int KeyedStore::endWrite(int result, bool began) {
    if (began) {
        if (result == 0) result = exec("COMMIT");
        if (result != 0) exec("ROLLBACK");
        share_.releaseWriteTurn();
    } else if (result != 0 && streaming_) {
        endFailedBatch(result);
    }
    // Read-ahead pages of every handle may miss this write (or keep a rolled-back one).
    rtl::advanceReadEpoch();
    return result;
}

int KeyedStore::autoNumber() {
    for (std::size_t k = 0; k < layout_.keys().size(); ++k) {
        const auto& key = layout_.keys()[k];
        if (!key.flags.autoNumber) continue;
        std::size_t f = key.components.back();
        if (layout_.number(record_, f) != 0) continue;
        sqlite3_stmt* s = nullptr;
        if (int e = statement(k, KeyQuery::Highest, s)) return e;
        long long highest = 0;
        if (sqlite3_step(s) == SQLITE_ROW) highest = sqlite3_column_int64(s, 0);
        sqlite3_reset(s);
        layout_.setNumber(record_, f, highest + 1);
    }
    return 0;
}

int KeyedStore::add() {
    dropPage();
    sqlite3_stmt* insert = nullptr;
    if (int e = statement(Query::Insert, insert)) return e;
    bool began = false;
    if (int e = beginWrite(began)) return e;
    if (int e = autoNumber()) return endWrite(e, began);
    bindRecord(insert, record_);
    int rc = sqlite3_step(insert);
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    int result = rc == SQLITE_DONE ? 0 : mapError(rc);
    if (result == 0 && sqlite3_changes(db_) == 0) result = rtl::DupKeyErr;
    if (result == 0) current_ = sqlite3_last_insert_rowid(db_);
    return endWrite(result, began);
}

int KeyedStore::put() {
    dropPage();
    if (current_ == 0) return rtl::NoRecErr;
    sqlite3_stmt* update = nullptr;
    if (int e = statement(Query::Update, update)) return e;
    bool began = false;
    if (int e = beginWrite(began)) return e;
    bindRecord(update, record_);
    sqlite3_bind_int64(update, static_cast<int>(layout_.fields().size() + 1), current_);
    int rc = sqlite3_step(update);
    sqlite3_reset(update);
    sqlite3_clear_bindings(update);
    int result = rc == SQLITE_DONE ? 0 : mapError(rc);
    if (result == 0 && sqlite3_changes(db_) == 0) result = rtl::NoRecErr;
    return endWrite(result, began);
}

int KeyedStore::erase() {
    dropPage();
    if (current_ == 0) return rtl::NoRecErr;
    sqlite3_stmt* erase = nullptr;
    if (int e = statement(Query::Delete, erase)) return e;
    bool began = false;
    if (int e = beginWrite(began)) return e;
    sqlite3_bind_int64(erase, 1, current_);
    int rc = sqlite3_step(erase);
    sqlite3_reset(erase);
    int result = rc == SQLITE_DONE ? 0 : mapError(rc);
    if (result == 0 && sqlite3_changes(db_) == 0) result = rtl::NoRecErr;
    if (result == 0) current_ = 0;
    return endWrite(result, began);
}

int KeyedStore::empty() {
    dropPage();
    bool began = false;
    if (int e = beginWrite(began)) return e;
    int result = exec("DELETE FROM data");
    if (result == 0) current_ = 0;
    return endWrite(result, began);
}

int KeyedStore::build() {
    dropPage();
    if (readOnly_) return rtl::NoAccessErr;
    return exec("REINDEX data");
}

int KeyedStore::lock(int seconds) {
    lockGeneration.fetch_add(1, std::memory_order_acq_rel);
    return share_.lockFile(seconds);
}

int KeyedStore::unlock() {
    share_.unlockFile();
    return 0;
}

} // namespace vx::data
