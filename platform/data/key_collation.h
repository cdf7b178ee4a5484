// The key orders as SQLite collations, so that a file's indexes sort exactly as the run-time
// compares key fields (and as a QUEUE sorts): "VXCASE" bytes, "VXNOCASE" through the code
// page's upper-case table; trailing blanks never count in either.
#pragma once

struct sqlite3;

namespace vx::data {

inline constexpr const char* kCaseCollation = "VXCASE";
inline constexpr const char* kNoCaseCollation = "VXNOCASE";

// Registers both on a connection; it must happen before the table is touched.
int registerKeyCollations(sqlite3* db);

} // namespace vx::data
