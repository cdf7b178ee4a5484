// The engine's built-in tables, kept as the packed byte tables its LOAD...Q operations read
// (integers little-endian), so that a table can also be replaced by one read from elsewhere.
#pragma once

#include <string_view>

namespace vx::engine {

// 45 rows of {USHORT control type, USHORT property}: what window translation translates.
extern const std::string_view kControlPropertyTable;
// 30 LONG property numbers that CREATETEXT carries from an entry to the text that replaces it.
extern const std::string_view kTextPropertyTable;
// 10 rows of {STRING(8) entry-type name, BYTE number, BYTE carries a hot key}.
extern const std::string_view kEntryTypeTable;
// 15 rows of {USHORT control type, BYTE entry type of its text}.
extern const std::string_view kTextTypeTable;
// 4 rows of {USHORT property, BYTE entry type}.
extern const std::string_view kPropertyTypeTable;

} // namespace vx::engine
