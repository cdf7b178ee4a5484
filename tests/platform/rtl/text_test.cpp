/*
 * Exercises the text routines of vx::rtl: searching with a step, slicing and padding, clipping
 * trailing blanks, fixed-width fields, case mapping and collation that follow the environment,
 * NUMERIC, and the reading of entries set through LOCALE. Every test runs in TextTest, whose SetUp
 * and TearDown both call resetEnvironment. As a result, the case pairs, sort sequences, digraphs,
 * months, messages and buttons set in one test never reach another, and each test starts from the
 * default environment.
 */
#include "platform/rtl/text.h"

#include <gtest/gtest.h>

#include "platform/rtl/environment.h"

using namespace vx::rtl;

namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override { resetEnvironment(); }
    void TearDown() override { resetEnvironment(); }
};

TEST_F(TextTest, InstringSteps) {
    struct Case {
        const char* sub;
        const char* text;
        int step, start, expected;
    };
    // The expected value counts steps, not bytes. With step 8, "MENUITEM" starts at byte 17, and
    // (17 - 1) / 8 + 1 = 3. "EXT" starts at byte 2, off every boundary, so it is not found. With
    // step 1 the answer is the byte position itself. With step -1 the search runs from start
    // toward the front. An empty sub, a sub longer than the text, and an empty text all give 0.
    const Case cases[] = {
        {"TEXT", "TEXT    MENU    MENUITEM", 8, 1, 1},
        {"MENU", "TEXT    MENU    MENUITEM", 8, 1, 2},
        {"MENUITEM", "TEXT    MENU    MENUITEM", 8, 1, 3},
        {"EXT", "TEXT    MENU    MENUITEM", 8, 1, 0}, // only at step boundaries
        {"STRING", "TEXT    MENU    MENUITEM", 8, 1, 0},
        {"C", "ABCABC", 1, 1, 3},
        {"C", "ABCABC", 1, 4, 6},
        {"AB", "ABCABC", -1, 6, 4}, // backwards from the end
        {"", "ABC", 1, 1, 0},
        {"ABCD", "ABC", 1, 1, 0},
        {"X", "", 1, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(INSTRING(c.sub, c.text, c.step, c.start), c.expected)
            << c.sub << " in " << c.text << " step " << c.step << " start " << c.start;
}

TEST_F(TextTest, SubClipLeft) {
    // SUB takes a 1-based start and a length: ("ABCDEF", 2, 3) covers bytes 2 to 4, which is
    // "BCD".
    EXPECT_EQ(SUB("ABCDEF", 2, 3), "BCD");
    // A negative start counts from the end, so -2 begins at byte 5 of 6.
    EXPECT_EQ(SUB("ABCDEF", -2, 2), "EF");
    // A length running past the end is cut at the last byte, and a start past the end gives an
    // empty text.
    EXPECT_EQ(SUB("ABCDEF", 5, 10), "EF");
    EXPECT_EQ(SUB("ABCDEF", 9, 2), "");
    // Start 0 with length 2 covers positions 0 and 1; only position 1 exists, so one byte remains.
    EXPECT_EQ(SUB("ABCDEF", 0, 2), "A");
    // CLIP drops trailing blanks only, so an all-blank text clips to empty.
    EXPECT_EQ(CLIP("ab  "), "ab");
    EXPECT_EQ(CLIP("  "), "");
    // LEFT moves the leading blanks to the end and keeps the length (5 in, 5 out). Given a length,
    // the result is cut or padded to it: "ab" plus one blank for 3.
    EXPECT_EQ(LEFT("  ab "), "ab   ");
    EXPECT_EQ(LEFT("  ab", 3), "ab ");
    // RIGHT does the reverse and moves the trailing blanks to the front.
    EXPECT_EQ(RIGHT("ab  "), "  ab");
    // trimmed removes blanks at both ends and keeps the inner one.
    EXPECT_EQ(trimmed("  a b  "), "a b");
}

// Clipping reads the padding in steps of 32 and 8 bytes: the last byte that is not a blank
// may lie anywhere, at either side of a step's boundary, and a byte of 20h in another place
// of a word (a tab, 0xA0) is no blank.
TEST_F(TextTest, ClipFindsTheLastNonBlankWhereverItLies) {
    // Lengths up to 100 put the last non-blank byte inside the first 8-byte step, across several
    // 8- and 32-byte boundaries, and in the short tail after them. For each length, the all-blank
    // text must clip to empty.
    for (std::size_t length = 0; length <= 100; ++length) {
        EXPECT_EQ(clipped(std::string(length, ' ')), "") << length;
        for (std::size_t last = 0; last < length; ++last) {
            // A zero byte is among the marks, so it has to count as content and never be taken for
            // padding.
            for (char mark : {'x', '\t', '\xA0', '\0'}) {
                std::string text(length, ' ');
                text[last] = mark;
                // With byte 0 made non-blank, a scan that skipped the mark would stop at byte 0
                // and give size 1, not last + 1. When last is 0, the mark itself is byte 0.
                if (last > 0) text[0] = 'a';
                EXPECT_EQ(clipped(text).size(), last + 1)
                    << "length " << length << ", last " << last << ", byte " << int(mark);
            }
        }
    }
}

TEST_F(TextTest, FixedWidthFields) {
    // String<5> keeps the first 5 bytes of a longer text and pads a shorter one with blanks. view
    // therefore always shows 5 bytes, and clip drops the padding.
    String<5> s("abcdefg");
    EXPECT_EQ(s.view(), "abcde");
    s = "ab";
    EXPECT_EQ(s.view(), "ab   ");
    EXPECT_EQ(s.clip(), "ab");
    // CString<4> keeps 3 characters of "abcdef", one fewer than its size. Assigning an empty text
    // leaves it blank.
    CString<4> c("abcdef");
    EXPECT_EQ(c.view(), "abc");
    c = "";
    EXPECT_TRUE(c.blank());
}

// The literals below are split so that a hex escape such as \xDF does not take the following
// letter as one more hex digit. In the default environment, UPPER maps 0xE9 to 0xC9 and leaves
// 0xDF as it is.
TEST_F(TextTest, CaseGoesThroughTheEnvironment) {
    // clang-format off
    EXPECT_EQ(UPPER("stra\xDF" "e \xE9t\xE9"), "STRA\xDF" "E \xC9T\xC9");
    // clang-format on
    EXPECT_EQ(LOWER("\xC9T\xC9"), "\xE9t\xE9");
    LOCALE("CLACASE", "AB,xy"); // A<->x, B<->y
    // Once pairs are set, LOWER and UPPER map through them: A and B turn into x and y and back.
    EXPECT_EQ(LOWER("AB"), "xy");
    EXPECT_EQ(UPPER("xy"), "AB");
    // The value WINDOWS drops the pairs, so "xy" upper-cases to "XY" again.
    LOCALE("CLACASE", "WINDOWS");
    EXPECT_EQ(UPPER("xy"), "XY");
}

TEST_F(TextTest, CollationIgnoresTrailingBlanksAndFollowsTheSequence) {
    // Trailing blanks are ignored, so "AB" equals "AB   ". A text with a real extra letter sorts
    // after its prefix.
    EXPECT_EQ(collate("AB", "AB   "), 0);
    EXPECT_LT(collate("AB", "ABC"), 0);
    EXPECT_LT(collate("B", "a"), 0); // byte order by default
    // The third argument true compares without case, so "abc" equals "ABC".
    EXPECT_EQ(collate("abc", "ABC", true), 0);
    // A quoted sequence sets the order outright as a, A, b, B. Lower-case a therefore precedes A,
    // and A precedes b.
    LOCALE("CLACOLSEQ", "\"aAbB\"");
    EXPECT_LT(collate("a", "A"), 0);
    EXPECT_LT(collate("A", "b"), 0);
    // Under WINDOWS, a precedes B whatever the case, and 0xE9 sorts before f.
    LOCALE("CLACOLSEQ", "WINDOWS");
    EXPECT_LT(collate("a", "B"), 0);
    EXPECT_LT(collate("\xE9", "f"), 0); // é sorts among the e's
    // compareBytes ignores the sequence set above and compares raw bytes, so 'B' (0x42) precedes
    // 'a' (0x61). It still ignores trailing blanks.
    EXPECT_LT(compareBytes("B", "a"), 0);
    EXPECT_EQ(compareBytes("x ", "x"), 0);
    // compareNoCase folds 0xE9 and 0xC9 together as well as the ASCII letters, and it ignores the
    // trailing blank.
    EXPECT_EQ(compareNoCase("caf\xE9 ", "CAF\xC9"), 0);
    LOCALE("CLACASE", "AB,xy"); // keys of stored files ignore the environment's case pairs
    EXPECT_NE(compareNoCase("x", "A"), 0);
}

TEST_F(TextTest, DigraphsSortAsTheirTwoLetters) {
    // clang-format off
    LOCALE("CLADIGRAPH", "\xC6" "AE");
    // The literal is split again so that \xC6 does not absorb A, which is a hex digit. With 0xC6
    // read as A followed by E, the two texts compare equal.
    EXPECT_EQ(collate("\xC6" "R", "AER"), 0);
    // clang-format on
    EXPECT_GT(collate("\xC6", "AD"), 0);
}

TEST_F(TextTest, Numeric) {
    // NUMERIC accepts blanks around the number, a sign, and a leading point.
    for (const char* yes : {"1", " -12.5 ", "+0", ".5"}) EXPECT_TRUE(NUMERIC(yes)) << yes;
    // It refuses empty or blank text, a second point, trailing letters, a lone sign, and a blank
    // inside the number.
    for (const char* no : {"", " ", "1.2.3", "12a", "-", "1 2"}) EXPECT_FALSE(NUMERIC(no)) << no;
}

TEST_F(TextTest, EnvironmentItemsAndEntries) {
    using V = std::vector<std::string>;
    // environmentItems splits at commas and keeps empty items, so ",," yields one empty item
    // between b and c.
    EXPECT_EQ(environmentItems("a,b,,c"), (V{"a", "b", "", "c"}));
    // A quoted item may hold commas, and two quotes inside it stand for one quote.
    EXPECT_EQ(environmentItems("\"Jan, x\",\"say \"\"hi\"\"\""), (V{"Jan, x", "say \"hi\""}));
    // An empty value gives one empty item, not an empty list.
    EXPECT_EQ(environmentItems(""), (V{""}));
    // LOCALE returns whether it knew the key, and this key matches in lower case.
    EXPECT_TRUE(LOCALE("clamonth", "\"Janvier\",\"F\xE9vrier\""));
    // months is indexed from 0, so the second item given fills months[1]. Months that are not
    // given keep their values.
    EXPECT_EQ(environment().months[1], "F\xE9vrier");
    EXPECT_EQ(environment().months[2], "March"); // not given: unchanged
    // A message entry is keyed by its number after the name and a blank.
    EXPECT_TRUE(LOCALE("CLAMSG 5", "Acc\xE8s refus\xE9"));
    EXPECT_EQ(*environment().message(5), "Acc\xE8s refus\xE9");
    EXPECT_FALSE(LOCALE("clamsg5", "x")); // message keys are case-sensitive
    // Two buttons given replace buttons 0 and 1 only, so button 2 keeps its "&No".
    EXPECT_TRUE(LOCALE("CLABUTTON", "&Oui,&Ja"));
    EXPECT_EQ(environment().buttons[0], "&Oui");
    EXPECT_EQ(environment().buttons[2], "&No");
    // An unknown key is refused with false.
    EXPECT_FALSE(LOCALE("NOSUCH", "x"));
}

} // namespace
