// What the files of the keyed-file driver share among themselves; nothing outside them
// includes it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace vx::data {

class Layout;

namespace keyed_store_detail {

constexpr const char* kMetaSql = "CREATE TABLE vx_meta(k TEXT PRIMARY KEY, v TEXT)";
// One object of a file's schema as sqlite_master holds it: type, name, table, SQL.
using SchemaRow = std::array<std::string, 4>;
constexpr const char* kNoSql = "\x01"; // an object SQLite made itself (no SQL of its own)

std::string tableSql(const Layout& layout);
std::string indexSql(const Layout& layout, std::size_t index);
std::vector<SchemaRow> expectedSchema(const Layout& layout);

} // namespace keyed_store_detail
} // namespace vx::data
