// The keyed-file driver's open file: OPEN, which reads only what CREATE made, CLOSE, and the
// SQLite connection with the statements prepared on it.
#include "platform/data/keyed_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/file_replacement.h"
#include "platform/data/key_collation.h"
#include "platform/data/keyed_store_check.h"
#include "platform/data/keyed_store_detail.h"
#include "platform/data/layout.h"
#include "platform/data/long_path_vfs.h"
#include "platform/data/owner_hash.h"
#include "platform/data/page_cache_memory.h"
#include "platform/rtl/error.h"
#include "platform/rtl/read_epoch.h"
#include "platform/rtl/replacementfile.h"
#include "platform/rtl/text.h"

namespace vx::data {

using namespace keyed_store_detail;

namespace {

// The first read of a connection: it takes the file as committed, rolling back a write that
// a killed program left half done (which a read-only connection cannot do).
int firstRead(sqlite3* db) {
    return sqlite3_exec(db, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
}

// The schema of an open file. Reading it runs nothing the file defines: views and triggers
// are only read as text.
int readSchema(sqlite3* db, std::vector<SchemaRow>& rows) {
    rows.clear();
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &s,
                                nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        SchemaRow row;
        for (int i = 0; i < 4; ++i) {
            const auto* text = sqlite3_column_text(s, i);
            row[static_cast<std::size_t>(i)] =
                text ? std::string(reinterpret_cast<const char*>(text),
                                   static_cast<std::size_t>(sqlite3_column_bytes(s, i)))
                     : kNoSql;
        }
        rows.push_back(std::move(row));
        rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    std::sort(rows.begin(), rows.end());
    return rc == SQLITE_DONE ? 0 : mapError(rc);
}

} // namespace

namespace keyed_store_detail {

int mapError(int rc) {
    switch (rc & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return 0;
    case SQLITE_CONSTRAINT:
        return rtl::DupKeyErr;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return rtl::IsLockedErr;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return rtl::NoAccessErr;
    case SQLITE_NOMEM:
        return rtl::NoMemErr;
    case SQLITE_FULL:
    case SQLITE_IOERR:
        return rtl::FileSystemErr;
    case SQLITE_CANTOPEN:
        return rtl::NoAccessErr;
    default:
        return rtl::BadFileErr; // corrupt, not a database, a schema that is not ours
    }
}

int openConnection(const std::string& path, int flags, sqlite3*& db) {
    usePageCacheMemory();
    // A connection belongs to one file object, which one thread uses at a time (files are per
    // thread, and platform threads take turns): no lock of its own around every call.
    int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX,
                             longPathVfs());
    if (rc != SQLITE_OK) return rc;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    rc = registerKeyCollations(db);
    if (rc != SQLITE_OK) return rc;
    // cell_size_check: a page whose cells overrun it is reported as damage when it is read.
    return sqlite3_exec(db, "PRAGMA synchronous=FULL; PRAGMA cell_size_check=ON", nullptr, nullptr,
                        nullptr);
}

// Rolls back an interrupted write through a connection that may write: 0 or SQLite's error.
int rollBackInterruptedWrite(const std::string& path) {
    Connection c;
    int rc = openConnection(path, SQLITE_OPEN_READWRITE, c.db);
    if (rc == SQLITE_OK) rc = firstRead(c.db);
    return rc;
}

std::string pathTooLong() {
    return "the path is longer than " + std::to_string(kMaxKeyedPathLength) +
           " characters, the most that leaves room for the names of its companion files";
}

} // namespace keyed_store_detail

void KeyedStore::StatementDeleter::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

KeyedStore::KeyedStore(const Layout& layout, void* record)
    : layout_(layout), record_(static_cast<char*>(record)), recordBytes_(0) {
    for (const auto& f : layout_.fields()) recordBytes_ = std::max(recordBytes_, f.offset + f.size);
    position_.resize(recordBytes_);
}

KeyedStore::~KeyedStore() {
    close();
}

int KeyedStore::exec(const char* sql) {
    return mapError(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

int KeyedStore::open(const std::string& path, int mode, const std::string& owner) {
    if (path.size() > kMaxKeyedPathLength) return fail(rtl::InvalidFileNameErr, pathTooLong());
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return errno == ENOENT ? rtl::NoFileErr : folderError(path);
    // A pipe would block the first read for ever, a device never hold a keyed file.
    if (!S_ISREG(st.st_mode))
        return fail(rtl::NoAccessErr, std::string(rtl::describeNotAFile(st.st_mode)));
    if (int e = share_.acquire(path, mode)) return e;
    readOnly_ = (mode & 0x0F) == 0;
    path_ = path;
    const int flags = readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    int rc = openConnection(path, flags, db_);
    if (rc == SQLITE_OK) rc = firstRead(db_);
    if (rc == SQLITE_READONLY_ROLLBACK) {
        // Reading must not wait for a writer to come by: the write is rolled back here.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        rc = rollBackInterruptedWrite(path);
        if (rc != SQLITE_OK) {
            close();
            return fail(rtl::BadFileErr, kNeedsRecovery);
        }
        rc = openConnection(path, flags, db_);
        if (rc == SQLITE_OK) rc = firstRead(db_);
    }
    int result = mapError(rc);
    // What OPEN reads is read in one transaction: one wait for the file's read lock, which a
    // program committing one write after another leaves free only for moments.
    const bool inTransaction = result == 0 && exec("BEGIN") == 0;
    // Whatever else a file holds (a view in place of a table, triggers, further tables) runs
    // when it is read, and may never return: only what CREATE makes is read. The description
    // first, to learn the layout; then everything against that layout's schema.
    std::vector<SchemaRow> schema;
    if (result == 0) result = readSchema(db_, schema);
    if (result == 0) {
        const SchemaRow description[] = {{"index", "sqlite_autoindex_vx_meta_1", "vx_meta", kNoSql},
                                         {"table", "vx_meta", "vx_meta", kMetaSql}};
        for (const SchemaRow& row : description)
            if (!std::binary_search(schema.begin(), schema.end(), row)) result = rtl::BadFileErr;
    }
    if (result == 0) {
        // The three entries in one statement, each found through the key (an IN list would
        // build a temporary table first).
        Statement meta;
        result = prepare("SELECT k, v FROM vx_meta WHERE k = 'format' UNION ALL "
                         "SELECT k, v FROM vx_meta WHERE k = 'layout' UNION ALL "
                         "SELECT k, v FROM vx_meta WHERE k = 'owner'",
                         meta);
        std::optional<std::string> format, layout, ownerHash;
        while (result == 0) {
            const int step = sqlite3_step(meta.get());
            if (step == SQLITE_DONE) break;
            if (step != SQLITE_ROW) {
                result = mapError(step);
                break;
            }
            auto text = [&](int col) {
                const auto* t = sqlite3_column_text(meta.get(), col);
                return std::string(t ? reinterpret_cast<const char*>(t) : "",
                                   static_cast<std::size_t>(sqlite3_column_bytes(meta.get(), col)));
            };
            const std::string k = text(0);
            (k == "format" ? format : k == "layout" ? layout : ownerHash) = text(1);
        }
        meta.reset();
        if (result == 0 && format != kFormat) result = rtl::BadFileErr;
        if (result == 0 && layout != layout_.signature()) result = rtl::BadRecErr;
        if (result == 0 && ownerHash && !ownerMatches(rtl::clipped(owner), *ownerHash))
            result = rtl::BadOwnerErr;
    }
    if (result == 0 && schema != expectedSchema(layout_)) result = rtl::BadFileErr;
    // A damaged file is refused whole: read, it would show part of its records; written, it
    // would take entries its damaged key cannot find again.
    std::string damage;
    if (result == 0) result = checkForDamage(path, layout_, damage);
    if (inTransaction) exec("COMMIT");
    if (result != 0) {
        close();
        return damage.empty() ? result : fail(result, damage);
    }
    sequence_ = Sequence::None;
    current_ = 0;
    dropPage();
    return 0;
}

void KeyedStore::close() {
    dropPage();
    largeCache_ = false;
    if (db_) {
        if (streaming_ || logout_) {
            exec(logout_ ? "ROLLBACK" : "COMMIT");
            rtl::advanceReadEpoch();
        }
        streaming_ = logout_ = false;
        share_.releaseWriteTurn();
        for (Statement& st : statements_) st.reset();
        keyStatements_.clear();
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    share_.release();
}

int KeyedStore::prepare(const std::string& sql, Statement& out) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    out.reset(s);
    return mapError(rc);
}

int KeyedStore::statement(Query q, sqlite3_stmt*& out) {
    Statement& st = statements_[static_cast<std::size_t>(q)];
    if (!st) {
        if (int e = prepare(sqlOf(q), st)) {
            out = nullptr;
            return e;
        }
    }
    out = st.get();
    return 0;
}

int KeyedStore::statement(std::size_t key, KeyQuery q, sqlite3_stmt*& out) {
    if (keyStatements_.size() != layout_.keys().size())
        keyStatements_.resize(layout_.keys().size());
    Statement& st = keyStatements_[key][static_cast<std::size_t>(q)];
    if (!st) {
        if (int e = prepare(sqlOf(key, q), st)) {
            out = nullptr;
            return e;
        }
    }
    out = st.get();
    return 0;
}

void KeyedStore::raiseCache() {
    // Key order and a batch of writes visit pages out of order: keep them rather than read
    // each again (or spill a batch's pages to the file before it commits). The cache grows
    // only as pages are used.
    if (largeCache_) return;
    exec("PRAGMA cache_size=-65536");
    largeCache_ = true;
}

} // namespace vx::data
