/*
 * Checks how ICU-style number patterns become the integer format codes and grouping strings
 * returned by positiveCurrencyFormat, negativeCurrencyFormat, negativeNumberFormat and groupingOf.
 * Each case feeds in one pattern string and compares the value it gets back.
 */
#include "platform/nls/number_pattern.h"

#include <gtest/gtest.h>

namespace vx::nls {
namespace {

// Patterns that differ only in ways the converter ignores must give the same codes. A narrow
// no-break space reads like a no-break space (both 3, 8), and direction marks change nothing. A
// quoted '-' is plain text, so that pattern reads like en-US (0, 1).
TEST(NumberPattern, CurrencyFormats) {
    struct Case {
        const char* pattern;
        int positive;
        int negative;
    };
    const Case cases[] = {
        {"\u00A4#,##0.00", 0, 1},                              // en-US
        {"\u00A4#,##0.00;(\u00A4#,##0.00)", 0, 0},             // accounting
        {"#,##0.00\u00A0\u00A4", 3, 8},                        // de-DE
        {"#,##0.00\u202F\u00A4", 3, 8},                        // narrow space
        {"\u00A4\u00A0#,##0.00;\u00A4\u00A0-#,##0.00", 2, 12}, // nl-NL
        {"\u00A4\u00A0#,##0.00", 2, 9},                        // pt-BR
        {"\u00A4\u00A0#,##0.00;\u00A4-#,##0.00", 2, 2},        // de-CH
        {"#,##0.00\u00A4", 1, 5},
        {"\u200F#,##0.00\u00A0\u00A4;\u200F-#,##0.00\u00A0\u00A4", 3, 8}, // direction marks
        {"\u00A4#,##0.00;\u00A4#,##0.00-", 0, 3},
        {"#,##0.00 \u00A4;(#,##0.00 \u00A4)", 3, 15},
        {"\u00A4\u00A4 #,##0.00", 2, 9}, // ISO code
        {"\u00A4'-'#,##0.00", 0, 1},     // quoted text is not a sign
    };
    for (const Case& c : cases) {
        // Streaming the pattern into each expectation names the failing case in the test output.
        EXPECT_EQ(positiveCurrencyFormat(c.pattern), c.positive) << c.pattern;
        EXPECT_EQ(negativeCurrencyFormat(c.pattern), c.negative) << c.pattern;
    }
}

TEST(NumberPattern, NegativeNumbersAndGrouping) {
    EXPECT_EQ(negativeNumberFormat("#,##0.###"), 1);
    EXPECT_EQ(negativeNumberFormat("#,##0.###;(#,##0.###)"), 0);
    EXPECT_EQ(negativeNumberFormat("#,##0.###;- #,##0.###"), 2);
    EXPECT_EQ(negativeNumberFormat("#,##0.###;#,##0.###-"), 3);
    EXPECT_EQ(negativeNumberFormat("#,##0.###;#,##0.### -"), 4);
    EXPECT_EQ(negativeNumberFormat("#,##0.###;[#,##0.###]"), 1); // no Windows form: "-" before
    // Grouping lists the group sizes from the decimal point outward and ends in 0, so "#,##,##0"
    // gives 3 and then 2. A pattern with no comma, or an empty pattern, gives just "0".
    EXPECT_EQ(groupingOf("#,##0.###"), "3;0");
    EXPECT_EQ(groupingOf("#,##,##0.###"), "3;2;0");
    EXPECT_EQ(groupingOf("#,##0.00\u00A0\u00A4"), "3;0");
    EXPECT_EQ(groupingOf("0.###"), "0");
    EXPECT_EQ(groupingOf(""), "0");
}

} // namespace
} // namespace vx::nls
