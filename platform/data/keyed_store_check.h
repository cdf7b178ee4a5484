// The damage a failing disk or a broken index leaves in a keyed file, looked for when the file
// is opened: a file cut short (its size no whole number of pages, or fewer pages than its
// header counts), pages whose structure is broken (zeroed, overwritten), and a key whose
// index is out of the key's order or holds another number of records than the table, where
// every record may still read well while key reads find part of them. A file so damaged is
// refused whole ("Invalid Data File") by every program, so that nothing of it is shown in
// part or written into.
//
// Each check reads the file once, in O(records): the page structure (SQLite's quick check)
// and one pass over each key's index. SQLite's full integrity check would also look every
// record up in every index, in O(records x log records), and cost several times as much on
// a large language file (bench_data: OPEN of 229,601 entries).
#pragma once

#include <string>

struct sqlite3;

namespace vx::data {

class Layout;

// Each answers 0, or the run-time's error (BadFileErr for damage) with `detail` saying what
// is damaged. `db` is a connection on the file with the key collations registered.
int checkFileSize(sqlite3* db, const std::string& path, std::string& detail);
int checkPages(sqlite3* db, std::string& detail);
int checkKeyOrder(sqlite3* db, const Layout& layout, std::string& detail);

// All three on the file at `path`, on a connection of their own, once for each state of the
// file in this process: a file found sound is not checked again until it changes (its size,
// time or place). 0, or the error of the first check that fails.
int checkForDamage(const std::string& path, const Layout& layout, std::string& detail);

} // namespace vx::data
