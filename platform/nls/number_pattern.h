// The Windows number and currency format codes, read from ICU's number patterns.
//
// A pattern (UTF-8, "¤#,##0.00;(¤#,##0.00)") is reduced to its shape: "C" the currency symbol,
// "N" the number, "-" the minus sign, "_" a space of any kind, "(" and ")". A pattern without
// a negative part is negative with a "-" before its positive part, as ICU formats it.
#pragma once

#include <string>
#include <string_view>

namespace vx::nls {

// The shape of the positive or the negative part of a pattern ("CN", "-N_C", ...).
std::string patternShape(std::string_view icuPattern, bool negative);

// LOCALE_ICURRENCY: 0 "$1.1", 1 "1.1$", 2 "$ 1.1", 3 "1.1 $".
int positiveCurrencyFormat(std::string_view icuCurrencyPattern);
// LOCALE_INEGCURR: 0 "($1.1)" ... 15 "(1.1 $)", the sixteen forms of Windows.
int negativeCurrencyFormat(std::string_view icuCurrencyPattern);
// LOCALE_INEGNUMBER: 0 "(1.1)", 1 "-1.1", 2 "- 1.1", 3 "1.1-", 4 "1.1 -".
int negativeNumberFormat(std::string_view icuNumberPattern);
// LOCALE_SGROUPING: "3;0" for groups of three, "3;2;0" for three then twos, "0" for none.
std::string groupingOf(std::string_view icuNumberPattern);

} // namespace vx::nls
