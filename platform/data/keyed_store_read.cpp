// Direct reads: GET by key or by record number, RECORDS, and the reading of a row into the
// record buffer.
#include <sqlite3.h>

#include <algorithm>
#include <string_view>

#include "platform/data/keyed_store.h"
#include "platform/data/keyed_store_detail.h"
#include "platform/data/layout.h"
#include "platform/rtl/error.h"
#include "platform/rtl/text.h"

namespace vx::data {

using namespace keyed_store_detail;

// Binds the key's components from `record` as ?1..?n in the key's order, and the rowid as ?n+1
// when one is given; for a key of two fields that is ?1, ?2 and ?3, the row value that the Rank,
// Next and Previous queries compare against.
void KeyedStore::bindKey(sqlite3_stmt* s, std::size_t key, const char* record,
                         const long long* rowid) const {
    const auto& components = layout_.keys()[key].components;
    for (std::size_t i = 0; i < components.size(); ++i) {
        int param = static_cast<int>(i + 1);
        std::size_t f = components[i];
        if (layout_.fields()[f].isText()) {
            std::string_view t = rtl::clipped(layout_.text(record, f));
            // SQLITE_TRANSIENT makes SQLite copy the text, because the view points into a record
            // buffer that later reads overwrite.
            sqlite3_bind_text(s, param, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(s, param, layout_.number(record, f));
        }
    }
    if (rowid) sqlite3_bind_int64(s, static_cast<int>(components.size() + 1), *rowid);
}

// Only a read-only connection tries the rollback, and only once, then steps again; if the rollback
// fails, the original SQLITE_READONLY_ROLLBACK is returned for the caller to report.
int KeyedStore::stepReading(sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    if (rc == SQLITE_READONLY_ROLLBACK && readOnly_) {
        // A writer was killed while this reader had the file open: roll its write back.
        sqlite3_reset(s);
        if (rollBackInterruptedWrite(path_) != SQLITE_OK) return rc;
        rc = sqlite3_step(s);
    }
    return rc;
}

// Reads at most one row into record_ and current_, answering `missing` when there is none; the
// statement is always reset and its bindings cleared, so the cached statement is ready for the
// next call.
int KeyedStore::readOne(sqlite3_stmt* s, int missing) {
    int rc = stepReading(s);
    int result = 0;
    if (rc == SQLITE_ROW) {
        // The row must be the rowid followed by one column per field, as selectColumns writes it;
        // any other count is taken as a damaged file.
        if (sqlite3_column_count(s) != static_cast<int>(layout_.fields().size() + 1)) {
            result = rtl::BadFileErr;
        } else {
            current_ = sqlite3_column_int64(s, 0);
            for (std::size_t i = 0; i < layout_.fields().size(); ++i) {
                int col = static_cast<int>(i + 1);
                if (layout_.fields()[i].isText()) {
                    const auto* text = sqlite3_column_text(s, col);
                    auto n = static_cast<std::size_t>(sqlite3_column_bytes(s, col));
                    // A NULL column reads as empty text.
                    layout_.setText(record_, i,
                                    text ? std::string_view(reinterpret_cast<const char*>(text), n)
                                         : std::string_view());
                } else {
                    layout_.setNumber(record_, i, sqlite3_column_int64(s, col));
                }
            }
        }
    } else if (rc == SQLITE_DONE) {
        result = missing;
    } else if (rc == SQLITE_READONLY_ROLLBACK) {
        result = fail(rtl::BadFileErr, kNeedsRecovery);
    } else {
        result = mapError(rc);
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return result;
}

int KeyedStore::getByKey(std::size_t key) {
    sqlite3_stmt* s = nullptr;
    if (int e = statement(key, KeyQuery::Exact, s)) return e;
    // The Exact query orders by key and then rowid with LIMIT 1, so among duplicates the lowest
    // record number is read.
    bindKey(s, key, record_, nullptr);
    return readOne(s, rtl::RecordNotFoundErr);
}

int KeyedStore::getByPosition(long long position) {
    sqlite3_stmt* s = nullptr;
    if (int e = statement(Query::ByRowid, s)) return e;
    sqlite3_bind_int64(s, 1, position);
    return readOne(s, rtl::RecordNotFoundErr);
}

// Counts the records the key holds whose first `leading` components equal record_'s; a `leading`
// longer than the key is cut to the key's length, and 0 counts every record the key holds.
int KeyedStore::keyCount(std::size_t key, std::size_t leading, long long& count) {
    count = 0;
    // Few calls, each with its own number of fields: prepared for the call.
    Statement s;
    if (int e = prepare(countSql(key, leading), s)) return e;
    const auto& components = layout_.keys()[key].components;
    for (std::size_t i = 0; i < leading && i < components.size(); ++i) {
        const int param = static_cast<int>(i + 1);
        const std::size_t f = components[i];
        if (layout_.fields()[f].isText()) {
            std::string_view t = rtl::clipped(layout_.text(record_, f));
            sqlite3_bind_text(s.get(), param, t.data(), static_cast<int>(t.size()),
                              SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(s.get(), param, layout_.number(record_, f));
        }
    }
    int rc = stepReading(s.get());
    // Any failure leaves the count at 0 and returns the mapped error.
    count = rc == SQLITE_ROW ? sqlite3_column_int64(s.get(), 0) : 0;
    return rc == SQLITE_ROW ? 0 : mapError(rc);
}

// The rank is the number of records before (record_'s key values, position) in key order, so the
// first record has rank 0.
int KeyedStore::keyRank(std::size_t key, long long position, long long& rank) {
    rank = 0;
    sqlite3_stmt* s = nullptr;
    if (int e = statement(key, KeyQuery::Rank, s)) return e;
    bindKey(s, key, record_, &position);
    int rc = stepReading(s);
    rank = rc == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_ROW ? 0 : mapError(rc);
}

int KeyedStore::keyRecordAt(std::size_t key, long long rank, long long& position) {
    position = 0;
    sqlite3_stmt* s = nullptr;
    if (int e = statement(key, KeyQuery::RecordAt, s)) return e;
    // A negative rank is read as 0, and a rank past the last record answers 0 with the position
    // left at 0.
    sqlite3_bind_int64(s, 1, std::max(rank, 0LL));
    int rc = stepReading(s);
    if (rc == SQLITE_ROW) position = sqlite3_column_int64(s, 0);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? 0 : mapError(rc);
}

int KeyedStore::records(long long& count) {
    count = 0;
    sqlite3_stmt* s = nullptr;
    if (int e = statement(Query::Count, s)) return e;
    // Steps directly, without stepReading's rollback retry.
    int rc = sqlite3_step(s);
    count = rc == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
    sqlite3_reset(s);
    return rc == SQLITE_ROW ? 0 : mapError(rc);
}

} // namespace vx::data
