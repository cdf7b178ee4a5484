// The character utilities over the code page's own tables.
#include "engine/locale/character_utilities.h"

#include <gtest/gtest.h>

#include "platform/rtl/codepage.h"

namespace vx::engine {
namespace {

TEST(CharacterUtilities, CaseKeepsTheLength) {
    VXCHRCT chr;
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"abc Def  ", "ABC DEF  ", "abc def  "},
        {"stra\xDF"
         "e \xE9t\xE9 \xFF",
         "STRA\xDF"
         "E \xC9T\xC9 \x9F",
         "stra\xDF"
         "e \xE9t\xE9 \xFF"},
        {"\x9A\x9C\x9E", "\x8A\x8C\x8E", "\x9A\x9C\x9E"}, // š œ ž
        {"1-2_3", "1-2_3", "1-2_3"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chr.UPPER(c.text), c.upper) << c.text;
        EXPECT_EQ(chr.LOWER(c.text), c.lower) << c.text;
    }
    EXPECT_EQ(chr.LOWER("\xC9T\xC9 ABC"), "\xE9t\xE9 abc");
    std::string big(70000, 'a');
    EXPECT_EQ(chr.UPPER(big), std::string(70000, 'A')); // no length limit
}

TEST(CharacterUtilities, CaseInAnotherCodePage) {
    rtl::setCodePage(1251, 850);
    VXCHRCT chr;
    // "привет" and "ПРИВЕТ" in Windows-1251.
    EXPECT_EQ(chr.UPPER("\xEF\xF0\xE8\xE2\xE5\xF2"), "\xCF\xD0\xC8\xC2\xC5\xD2");
    EXPECT_EQ(chr.ISALLALPHA("\xEF\xF0\xE8"), 1);
    rtl::setCodePage(1252, 850);
}

TEST(CharacterUtilities, Proper) {
    VXCHRCT chr;
    struct Case {
        const char* text;
        const char* proper;
    };
    const Case cases[] = {
        {"hello WORLD", "Hello World"},
        {"new  york  ", "New  York  "}, // every word, however many blanks before it
        {" leading", " Leading"},
        {"\xE9t\xE9 \xC0 PARIS", "\xC9t\xE9 \xC0 Paris"},
        {"o'NEIL-SMITH", "O'neil-smith"}, // only blanks start words
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(chr.PROPER(c.text), c.proper) << c.text;
}

TEST(CharacterUtilities, Tests) {
    VXCHRCT chr;
    struct Case {
        const char* text;
        int alpha, alphaNumeric, lower, upper;
    };
    const Case cases[] = {
        {"", 1, 1, 1, 1},     {"   ", 1, 1, 1, 1},   {"abc  ", 1, 1, 1, 0},
        {"ABC", 1, 1, 0, 1},  {"Abc", 1, 1, 0, 0},   {"\xE9t\xE9", 1, 1, 1, 0},
        {"abc1", 0, 1, 1, 0}, {"ABC 1", 0, 0, 0, 1}, {"12", 0, 1, 1, 1},
        {"a-b", 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chr.ISALLALPHA(c.text), c.alpha) << '"' << c.text << '"';
        EXPECT_EQ(chr.ISALPHANUMERIC(c.text), c.alphaNumeric) << '"' << c.text << '"';
        EXPECT_EQ(chr.ISALLLOWER(c.text), c.lower) << '"' << c.text << '"';
        EXPECT_EQ(chr.ISALLUPPER(c.text), c.upper) << '"' << c.text << '"';
    }
}

TEST(CharacterUtilities, OemConversion) {
    VXCHRCT chr;
    EXPECT_EQ(chr.ANSITOASCII("\xE9t\xE9  "), "\x82t\x82"); // é is 82h in code page 850
    EXPECT_EQ(chr.ASCIITOANSI("\x82t\x82"), "\xE9t\xE9");
    EXPECT_EQ(chr.ANSITOASCII("\xC4\xD6\xDC\xDF"), "\x8E\x99\x9A\xE1");
    // Every character both code pages hold goes there and back unchanged.
    std::string shared;
    for (int c = 1; c < 256; ++c)
        if (c < 0x80 || c >= 0xA0) shared += static_cast<char>(c);
    shared += 'x';
    EXPECT_EQ(chr.ASCIITOANSI(chr.ANSITOASCII(shared)), shared);
    // Box drawing has no ANSI form: the nearest character stands in, as Windows does it.
    EXPECT_EQ(chr.ASCIITOANSI("\xC4\xB3\xC5"), "-|+");
    EXPECT_EQ(chr.ANSITOASCII(std::string("a\0b", 3)), std::string("a\0b", 3));
}

} // namespace
} // namespace vx::engine
