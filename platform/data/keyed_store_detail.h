// What the files of the keyed-file driver share among themselves; nothing outside them
// includes it.
#pragma once

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace vx::data {

class Layout;

namespace keyed_store_detail {

constexpr const char* kFormat = "vx keyed file 1";
constexpr int kBusyMilliseconds = 5000;
constexpr auto kWriteTurnWait = std::chrono::milliseconds(kBusyMilliseconds);
constexpr const char* kNeedsRecovery =
    "the file needs recovery: a write to it was interrupted, and it can be rolled back only "
    "where the file and its folder may be written";
constexpr const char* kMetaSql = "CREATE TABLE vx_meta(k TEXT PRIMARY KEY, v TEXT)";
// One object of a file's schema as sqlite_master holds it: type, name, table, SQL.
using SchemaRow = std::array<std::string, 4>;
constexpr const char* kNoSql = "\x01"; // an object SQLite made itself (no SQL of its own)

std::string tableSql(const Layout& layout);
std::string indexSql(const Layout& layout, std::size_t index);
std::vector<SchemaRow> expectedSchema(const Layout& layout);
// The key's fields and the rowid of every record the key holds, read from its index alone in
// the index's order.
std::string keyScanSql(const Layout& layout, std::size_t index);
// The number of records the key holds, counted in the table.
std::string keyRowCountSql(const Layout& layout, std::size_t index);

// The run-time's error for an SQLite result code.
int mapError(int rc);

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() {
        if (db) sqlite3_close_v2(db);
    }
};

int openConnection(const std::string& path, int flags, sqlite3*& db);
int rollBackInterruptedWrite(const std::string& path);
std::string pathTooLong();

} // namespace keyed_store_detail
} // namespace vx::data
