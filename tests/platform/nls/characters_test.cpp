/*
 * Checks the single-byte character calls against the active code page. It covers upper and lower
 * case in place, in buffers and on single characters, the character classes, conversion to and
 * from the OEM code page, and lstrcmpA ordering under the system default locale. The lstrcmpA
 * tests set a default locale and set it back to 0 at the end, so later tests see the environment's
 * choice again.
 */
#include "platform/nls/characters.h"
#include "platform/nls/last_error.h"
#include "platform/nls/locale.h"
#include "platform/nls/string_compare.h"

#include "nls_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace vx::nls {
namespace {

char c(unsigned char b) {
    return static_cast<char>(b);
}

TEST(CharacterFunctions, CaseAndClassesOfTheCodePage) {
    // The literal is split after each escape so the letter that follows is not read as more hex
    // digits of it.
    char text[] = "stra\xDF"
                  "e \xE9t\xE9 \xFF 1";
    // Converts in place and returns the pointer it was given.
    EXPECT_EQ(CharUpperA(text), text);
    EXPECT_STREQ(text, "STRA\xDF"
                       "E \xC9T\xC9 \x9F 1"); // sharp s has no capital here
    EXPECT_STREQ(CharLowerA(text), "stra\xDF"
                                   "e \xE9t\xE9 \xFF 1");
    EXPECT_EQ(CharUpperA(static_cast<char*>(nullptr)), nullptr);
    EXPECT_EQ(CharUpperA('a'), 'A');
    EXPECT_EQ(CharLowerA(c(0xC0)), c(0xE0));

    char buffer[] = {'a', '\0', 'b'};
    // The buffer forms convert exactly the count given, zero bytes included, and return that
    // count.
    EXPECT_EQ(CharUpperBuffA(buffer, 3), 3u);
    EXPECT_EQ(buffer[2], 'B'); // past the zero
    EXPECT_EQ(CharLowerBuffA(buffer, 1), 1u);
    EXPECT_EQ(buffer[0], 'a');

    EXPECT_TRUE(IsCharAlphaA(c(0xE9)));
    EXPECT_FALSE(IsCharAlphaA('1'));
    EXPECT_TRUE(IsCharAlphaNumericA('1'));
    EXPECT_FALSE(IsCharAlphaNumericA('-'));
    EXPECT_TRUE(IsCharUpperA(c(0xC9)));
    EXPECT_TRUE(IsCharLowerA(c(0xE9)));
    EXPECT_FALSE(IsCharLowerA(c(0xC9)));
}

TEST(CharacterFunctions, OemConversionBothWaysInPlace) {
    char text[] = "caf\xE9";
    // Source and destination may be the same buffer.
    ASSERT_TRUE(CharToOemA(text, text));
    EXPECT_STREQ(text, "caf\x82"); // é in code page 850
    ASSERT_TRUE(OemToCharA(text, text));
    EXPECT_STREQ(text, "caf\xE9");
    char out[4];
    ASSERT_TRUE(CharToOemBuffA("\xE9\xE0\xFC\xC7", out, 4));
    EXPECT_EQ(std::string(out, 4), "\x82\x85\x81\x80");
    EXPECT_FALSE(CharToOemA(nullptr, out));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(OemToCharA("x", nullptr));
}

TEST(LstrcmpA, OneCharacterInTheUsersOrder) {
    setSystemDefaultLCID(0x0409);
    // Base letter first, then accent, then case with lower case first.
    EXPECT_LT(lstrcmpA("a", "A"), 0);
    EXPECT_LT(lstrcmpA("A", "b"), 0);
    EXPECT_LT(lstrcmpA("e", "\xE9"), 0);
    EXPECT_LT(lstrcmpA("E", "\xE9"), 0);
    EXPECT_LT(lstrcmpA("\xE9", "f"), 0);
    EXPECT_LT(lstrcmpA("9", "a"), 0);
    EXPECT_LT(lstrcmpA("!", "0"), 0);
    EXPECT_EQ(lstrcmpA("x", "x"), 0);
    EXPECT_GT(lstrcmpA("b", "a"), 0);
    // A null string compares below any non-empty string and equal to an empty one.
    EXPECT_LT(lstrcmpA(nullptr, "a"), 0);
    EXPECT_EQ(lstrcmpA(nullptr, ""), 0);
    setSystemDefaultLCID(0);
}

TEST(LstrcmpA, FollowsTheDefaultLocale) {
    // Swedish sorts "ä" after "z"; German with "a".
    setSystemDefaultLCID(0x041D);
    EXPECT_GT(lstrcmpA("\xE4", "z"), 0);
    setSystemDefaultLCID(0x0407);
    EXPECT_LT(lstrcmpA("\xE4", "b"), 0);
    setSystemDefaultLCID(0);
}

} // namespace
} // namespace vx::nls
