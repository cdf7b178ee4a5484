#include "platform/data/key_collation.h"

#include <sqlite3.h>

#include <string_view>

#include "platform/rtl/text.h"

namespace vx::data {
namespace {

template <bool CaseInsensitive> int compare(void*, int n1, const void* p1, int n2, const void* p2) {
    std::string_view a(static_cast<const char*>(p1), static_cast<std::size_t>(n1));
    std::string_view b(static_cast<const char*>(p2), static_cast<std::size_t>(n2));
    // Texts are stored and looked for without trailing blanks, so an index search mostly
    // compares texts that have none: as bytes at once, without clipping either.
    const bool noTrailingBlank = (a.empty() || a.back() != ' ') && (b.empty() || b.back() != ' ');
    int c = !CaseInsensitive && noTrailingBlank ? a.compare(b)
                                                : rtl::compareKeyText(a, b, CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

int registerKeyCollations(sqlite3* db) {
    int rc = sqlite3_create_collation_v2(db, kCaseCollation, SQLITE_UTF8, nullptr, &compare<false>,
                                         nullptr);
    if (rc != SQLITE_OK) return rc;
    return sqlite3_create_collation_v2(db, kNoCaseCollation, SQLITE_UTF8, nullptr, &compare<true>,
                                       nullptr);
}

} // namespace vx::data
