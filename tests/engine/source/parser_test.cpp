/*
 * Tests PARSERCT, which splits the string given to SETSTRING into tokens numbered from 1 at the
 * characters given to SETDELIMITER, in the mode chosen by INIT. The tests cover reading tokens,
 * the mode that keeps only tokens enclosed by delimiters, doubled pair characters, and writing
 * tokens back with PUTTOKEN and PUTDELIMITEDTOKEN.
 */
#include "engine/source/parser.h"

#include <gtest/gtest.h>

#include "platform/rtl/text.h"

using vx::engine::PARSERCT;

namespace {

// Collects every token from 1 to GETTOKENCOUNT through CLIP, so trailing blanks never decide a
// comparison.
std::vector<std::string> tokens(const PARSERCT& p) {
    std::vector<std::string> out;
    for (int i = 1; i <= p.GETTOKENCOUNT(); ++i) out.push_back(vx::rtl::CLIP(p.GETTOKEN(i)));
    return out;
}

TEST(Parser, SplitsAtDelimitersAndDoubledPairs) {
    PARSERCT p;
    p.INIT(0);
    p.SETDELIMITER(" ,");
    p.ADDDELIMITPAIR("'");
    p.SETSTRING("one, two''three 'four");
    using V = std::vector<std::string>;
    // A doubled pair character delimits; a single one is ordinary.
    EXPECT_EQ(tokens(p), (V{"one", "two", "three", "'four"}));
    EXPECT_EQ(p.GETTOKEN(0), "");
    // Index 0 and an index past the count both give an empty string.
    EXPECT_EQ(p.GETTOKEN(9), "");
    EXPECT_EQ(p.GETDELIMTOKEN(1), "one,"); // starts at 1: no character before it
    EXPECT_EQ(p.GETDELIMTOKEN(2), " two'");
}

TEST(Parser, DelimiterEqualModeKeepsOnlyEnclosedTokens) {
    PARSERCT p;
    p.INIT(1);
    p.SETDELIMITER("~@");
    p.SETSTRING("80L~Header~@s20@|M");
    using V = std::vector<std::string>;
    EXPECT_EQ(tokens(p), (V{"Header", "s20"}));
}

TEST(Parser, PutTokenKeepsLengthAndLeavesLaterPositionsStale) {
    PARSERCT p;
    p.INIT(0);
    p.SETDELIMITER(" ");
    p.SETSTRING("ab cd");
    // PUTTOKEN answers 1 when the token exists; the call for token 3 of a two-token string answers
    // 0.
    ASSERT_EQ(p.PUTTOKEN(2, "XY"), 1);
    ASSERT_EQ(p.PUTTOKEN(1, "long"), 1);
    EXPECT_EQ(p.GETSTRING(), "long XY");
    EXPECT_EQ(p.GETTOKEN(2), "g "); // recorded positions are those of the old text
    EXPECT_EQ(p.PUTTOKEN(3, "x"), 0);
    p.SETSTRING("a {b} c");
    p.SETDELIMITER("{}");
    // The string is set again after SETDELIMITER, so the token positions are recorded with the new
    // delimiters before PUTDELIMITEDTOKEN uses them.
    p.SETSTRING("a {b} c");
    ASSERT_EQ(p.PUTDELIMITEDTOKEN(2, "B"), 1);
    EXPECT_EQ(p.GETSTRING(), "a B c");
}

} // namespace
