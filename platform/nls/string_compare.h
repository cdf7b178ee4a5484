// lstrcmpA: Windows' comparison of two texts in the user's locale.
#pragma once

namespace vx::nls {

// Compares two zero-terminated texts of the code page in force by the collation of the
// system's default locale (ICU's, at tertiary strength): letters first by their base letter
// regardless of case and accent, then accents, then case with lower case before upper case.
// Returns -1, 0 or 1; a null text counts as empty. Characters the collation ignores (most
// control characters) compare equal to nothing at all.
int lstrcmpA(const char* a, const char* b);

} // namespace vx::nls
