#include "platform/data/keyed_store_check.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <mutex>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/data/keyed_store_detail.h"
#include "platform/data/layout.h"
#include "platform/rtl/error.h"
#include "platform/rtl/text.h"

namespace vx::data {

using namespace keyed_store_detail;

namespace {

// One integer a PRAGMA answers, or -1.
long long pragmaNumber(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    long long value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        value = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return value;
}

int damaged(std::string& detail, std::string what) {
    detail = std::move(what);
    return rtl::BadFileErr;
}

// What a file was when it was found sound: device, inode, size and modification time.
using FileState = std::tuple<unsigned long long, unsigned long long, long long, long long>;

struct SoundFiles {
    std::mutex lock;
    std::set<FileState> states;
};

SoundFiles& soundFiles() {
    static SoundFiles instance;
    return instance;
}

} // namespace

int checkFileSize(sqlite3* db, const std::string& path, std::string& detail) {
    // The header first: in a read transaction, its read lock keeps writers from changing the
    // file before its size is taken.
    const long long pageSize = pragmaNumber(db, "PRAGMA page_size");
    const long long pages = pragmaNumber(db, "PRAGMA page_count");
    if (pageSize <= 0 || pages < 0) return damaged(detail, "its header cannot be read");
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return rtl::NoFileErr;
    if (st.st_size % pageSize != 0 || st.st_size < pages * pageSize)
        return damaged(detail, "the file is cut short: it ends inside its last page");
    return 0;
}

int checkPages(sqlite3* db, std::string& detail) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &s, nullptr);
    std::string answer;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(s, 0);
            answer = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(s);
    // Pages too damaged to be read at all fail the check itself.
    if ((rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB)
        return damaged(detail, "its pages are damaged");
    if (rc != SQLITE_OK) return mapError(rc);
    if (answer != "ok") return damaged(detail, "its pages are damaged");
    return 0;
}

namespace {

// One entry of a key's index: its key values (text, or a number for a number field) and its
// record number.
struct IndexEntry {
    std::vector<std::string> texts;
    std::vector<long long> numbers;
    long long row = 0;
};

void readEntry(sqlite3_stmt* s, const Layout& layout, const KeyDeclaration& key, IndexEntry& e) {
    const std::size_t n = key.components.size();
    e.texts.resize(n);
    e.numbers.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int col = static_cast<int>(i);
        if (layout.fields()[key.components[i]].isText()) {
            const auto* t = sqlite3_column_text(s, col);
            e.texts[i].assign(t ? reinterpret_cast<const char*>(t) : "",
                              static_cast<std::size_t>(sqlite3_column_bytes(s, col)));
        } else {
            e.numbers[i] = sqlite3_column_int64(s, col);
        }
    }
    e.row = sqlite3_column_int64(s, static_cast<int>(n));
}

// True when `e` may follow `previous` in the key's index: a greater key, or (in a key that
// allows duplicates) the same key with a greater record number.
bool follows(const IndexEntry& previous, const IndexEntry& e, const Layout& layout,
             const KeyDeclaration& key) {
    for (std::size_t i = 0; i < key.components.size(); ++i) {
        int order = 0;
        if (layout.fields()[key.components[i]].isText())
            order = rtl::compareKeyText(e.texts[i], previous.texts[i], key.flags.caseInsensitive);
        else
            order = e.numbers[i] < previous.numbers[i] ? -1 : e.numbers[i] > previous.numbers[i];
        if (order != 0) return order > 0;
    }
    return key.flags.duplicates && e.row > previous.row;
}

} // namespace

int checkKeyOrder(sqlite3* db, const Layout& layout, std::string& detail) {
    for (std::size_t k = 0; k < layout.keys().size(); ++k) {
        const KeyDeclaration& key = layout.keys()[k];
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(db, keyScanSql(layout, k).c_str(), -1, &s, nullptr);
        IndexEntry previous, current;
        long long entries = 0;
        bool inOrder = true;
        while (rc == SQLITE_OK && inOrder) {
            const int step = sqlite3_step(s);
            if (step == SQLITE_DONE) break;
            if (step != SQLITE_ROW) {
                rc = step;
                break;
            }
            readEntry(s, layout, key, current);
            inOrder = entries == 0 || follows(previous, current, layout, key);
            std::swap(previous, current);
            ++entries;
        }
        sqlite3_finalize(s);
        if ((rc & 0xFF) == SQLITE_CORRUPT) return damaged(detail, "its pages are damaged");
        if (rc != SQLITE_OK) return mapError(rc);
        if (!inOrder)
            return damaged(detail, "the index of the key " + key.name +
                                       " is out of order: the file needs rebuilding");
        const std::string count = keyRowCountSql(layout, k);
        if (pragmaNumber(db, count.c_str()) != entries)
            return damaged(detail, "the index of the key " + key.name +
                                       " does not hold every record: the file needs rebuilding");
    }
    return 0;
}

int checkForDamage(const std::string& path, const Layout& layout, std::string& detail) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return rtl::NoFileErr;
    const FileState state{st.st_dev, st.st_ino, st.st_size,
                          static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL +
                              st.st_mtim.tv_nsec};
    SoundFiles& sound = soundFiles();
    {
        std::lock_guard<std::mutex> guard(sound.lock);
        if (sound.states.count(state)) return 0;
    }
    // A connection of its own, which leaves the opener's page cache as it was, and reads one
    // state of the file whatever other programs write meanwhile (while the opener reads in a
    // transaction, it shares the opener's read lock).
    Connection c;
    int rc = openConnection(path, SQLITE_OPEN_READONLY, c.db);
    if (rc == SQLITE_OK) rc = sqlite3_exec(c.db, "BEGIN", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return mapError(rc);
    int e = checkFileSize(c.db, path, detail);
    if (e == 0) e = checkPages(c.db, detail);
    if (e == 0) e = checkKeyOrder(c.db, layout, detail);
    sqlite3_exec(c.db, "COMMIT", nullptr, nullptr, nullptr);
    if (e == 0) {
        std::lock_guard<std::mutex> guard(sound.lock);
        sound.states.insert(state);
    }
    return e;
}

} // namespace vx::data
