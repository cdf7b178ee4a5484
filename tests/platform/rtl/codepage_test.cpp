#include "platform/rtl/codepage.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <unicode/ucnv.h>

using vx::rtl::CodePage;

namespace {

// ICU's own tables agree with ours on the upper halves (ICU swaps a few control bytes of
// the lower half and drops the soft hyphen, which is why we keep tables of our own).
class OemTableTest : public ::testing::TestWithParam<int> {};

TEST_P(OemTableTest, UpperHalfMatchesIcu) {
    int oem = GetParam();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, void (*)(UConverter*)> conv(
        ucnv_open(("ibm-" + std::to_string(oem)).c_str(), &status), ucnv_close);
    ASSERT_TRUE(U_SUCCESS(status));
    const auto& ours = CodePage::oemUnicode(oem);
    for (unsigned b = 0x80; b < 0x100; ++b) {
        if (oem == 850 && b == 0xF0) continue; // soft hyphen
        if (oem == 437 && b == 0xE6) continue; // micro sign: ICU says Greek mu, Windows U+00B5
        char in = static_cast<char>(b);
        UChar out[2];
        status = U_ZERO_ERROR;
        ASSERT_EQ(ucnv_toUChars(conv.get(), out, 2, &in, 1, &status), 1);
        EXPECT_EQ(ours[b], static_cast<char32_t>(out[0])) << "byte " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Oem, OemTableTest, ::testing::Values(437, 850));

TEST(CodePage, Windows1252CaseAndClasses) {
    CodePage cp(1252, 850);
    struct Case {
        unsigned char lower, upper;
    };
    // Latin letters, accented letters and the pairs only Windows-1252 has (š, œ, ž, ÿ).
    const Case pairs[] = {{'a', 'A'},   {'z', 'Z'},   {0xE0, 0xC0}, {0xFE, 0xDE},
                          {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};
    for (auto [l, u] : pairs) {
        EXPECT_EQ(cp.upper(l), u) << int(l);
        EXPECT_EQ(cp.lower(u), l) << int(u);
        EXPECT_TRUE(cp.isAlpha(l) && cp.isLower(l) && cp.isUpper(u));
    }
    // No upper case in the code page: unchanged, still letters.
    for (unsigned c : {0xDFu /* ß */, 0xB5u /* µ */}) {
        EXPECT_EQ(cp.upper(c), c);
        EXPECT_TRUE(cp.isAlpha(c));
    }
    for (unsigned c : {0x31u, 0x20u, 0xF7u /* ÷ */, 0xD7u /* × */, 0x80u /* € */}) {
        EXPECT_FALSE(cp.isAlpha(c)) << int(c);
        EXPECT_EQ(cp.upper(c), c);
    }
    EXPECT_TRUE(cp.isAlphaNumeric('7'));
    EXPECT_FALSE(cp.isAlphaNumeric('-'));
}

class OemConversionTest : public ::testing::TestWithParam<int> {};

TEST_P(OemConversionTest, EveryByteRoundTripsWhenBothPagesHoldIt) {
    CodePage cp(1252, GetParam());
    const auto& oem = CodePage::oemUnicode(GetParam());
    int roundTrips = 0;
    for (unsigned b = 0; b < 256; ++b) {
        auto c = static_cast<unsigned char>(b);
        bool oemHasIt = false;
        for (unsigned o = 0; o < 256; ++o) oemHasIt |= oem[o] == cp.toUnicode(c);
        if (b < 0x80 || oemHasIt) {
            EXPECT_EQ(cp.toAnsi(cp.toOem(c)), c) << "byte " << b;
            EXPECT_EQ(oem[cp.toOem(c)], cp.toUnicode(c)) << "byte " << b;
            ++roundTrips;
        }
    }
    EXPECT_GE(roundTrips, GetParam() == 850 ? 224 : 170);
}

// Windows-1252 is compiled in; every byte of it must be what ICU's converter gives.
TEST_P(OemConversionTest, CompiledInTablesAreThoseOfTheConverter) {
    const CodePage compiled(1252, GetParam());
    const auto converted = CodePage::builtFromConverter(1252, GetParam());
    for (unsigned b = 0; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        EXPECT_EQ(compiled.toUnicode(c), converted->toUnicode(c)) << "byte " << b;
        EXPECT_EQ(compiled.upper(c), converted->upper(c)) << "byte " << b;
        EXPECT_EQ(compiled.lower(c), converted->lower(c)) << "byte " << b;
        EXPECT_EQ(compiled.isAlpha(c), converted->isAlpha(c)) << "byte " << b;
        EXPECT_EQ(compiled.isUpper(c), converted->isUpper(c)) << "byte " << b;
        EXPECT_EQ(compiled.isLower(c), converted->isLower(c)) << "byte " << b;
        EXPECT_EQ(compiled.isDigit(c), converted->isDigit(c)) << "byte " << b;
        EXPECT_EQ(compiled.toOem(c), converted->toOem(c)) << "byte " << b;
        EXPECT_EQ(compiled.toAnsi(c), converted->toAnsi(c)) << "byte " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Oem, OemConversionTest, ::testing::Values(437, 850));

TEST(CodePage, BestFitForCharactersTheOtherPageLacks) {
    CodePage cp(1252, 437);
    EXPECT_EQ(cp.toOem(static_cast<unsigned char>(0xC0)), 'A');  // À: 437 has no capital
    EXPECT_EQ(cp.toOem(static_cast<unsigned char>(0x80)), '?');  // €
    EXPECT_EQ(cp.toAnsi(static_cast<unsigned char>(0xC4)), '-'); // ─
    EXPECT_EQ(cp.toAnsi(static_cast<unsigned char>(0xC5)), '+'); // ┼
    EXPECT_EQ(cp.toOem(std::string("Caf\xE9")), "Caf\x82");
}

TEST(CodePage, Utf8Boundary) {
    CodePage cp(1252, 850);
    EXPECT_EQ(cp.toUtf8("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(cp.fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"), "Caf\xE9 \x80");
    EXPECT_EQ(cp.fromUtf8("\xD0\x96x"), "?x"); // Cyrillic Zhe: not in 1252
    EXPECT_EQ(cp.fromUtf8("\xC3"), "?");       // cut sequence
    for (unsigned b = 0; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(cp.fromUtf8(cp.toUtf8(one)), one) << b;
    }
}

TEST(CodePage, OtherAnsiPagesAndUnknownOnes) {
    CodePage cyrillic(1251, 850);
    EXPECT_EQ(cyrillic.upper(0xE0), 0xC0); // а -> А
    EXPECT_TRUE(cyrillic.isAlpha(0xE0));
    EXPECT_THROW(CodePage(9999, 850), std::invalid_argument);
    EXPECT_THROW(CodePage(1252, 866), std::invalid_argument);
}

TEST(CodePage, DoubleByteCodePagesAreRefused) {
    for (int ansi : {932, 936, 949, 950}) {
        try {
            CodePage page(ansi, 850);
            ADD_FAILURE() << ansi << " was taken as a single-byte code page";
        } catch (const std::invalid_argument& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("double-byte"), std::string::npos) << what;
            EXPECT_NE(what.find(std::to_string(ansi)), std::string::npos) << what;
        }
    }
}

TEST(CodePage, BestFitStandsInForCharactersThePageLacks) {
    struct Case {
        int ansi;
        char32_t u;
        const char* bytes; // "": no stand-in
    };
    const Case cases[] = {
        {1251, 0x02BC, "'"},        // modifier letter apostrophe (Ukrainian)
        {1251, 0x02BB, "'"},        // modifier letter turned comma
        {1252, 0x2032, "'"},        // prime
        {1252, 0x2212, "-"},        // minus sign
        {1251, 0x2010, "-"},        // hyphen
        {1252, 0xFF01, "!"},        // fullwidth: the converter's own fallback
        {1256, 0x0661, "1"},        // Arabic-Indic digit one: the converter's own fallback
        {1258, 0x1EE9, "\xFD\xEC"}, // u with horn and acute: u with horn, combining acute
        {1258, 0x1EC7, "\xEA\xF2"}, // e with circumflex and dot below: the dot combines
        {1252, 0x1EE9, "u"},        // without combining marks: the bare letter
        {1252, 0x0101, "a"},        // a with macron
        {1250, 0x1EA0, "A"},        // A with dot below
        {1250, 0x0103, "\xE3"},     // held by the page: its own byte
        {1251, 0x0430, "\xE0"},     // held by the page: its own byte
        {1252, 0x0430, ""},         // Cyrillic a looks like "a" but is a letter of its own
        {1252, 0x0142, "l"},        // l with stroke: the letter it is named after
        {1252, 0x0110, "D"},        // D with stroke
        {1252, 0x0131, ""},         // dotless i is a letter of its own
        {1251, 0x20BD, ""},         // ruble sign
        {874, 0x00A7, ""},          // section sign: the converter maps it to a control byte
        {1252, 0x3042, ""},         // hiragana
    };
    for (const Case& c : cases) {
        CodePage cp(c.ansi, 850);
        EXPECT_EQ(cp.bestFit(c.u), c.bytes) << c.ansi << " U+" << std::hex << unsigned(c.u);
    }
    // The boundary conversion stays strict.
    EXPECT_EQ(CodePage(1251, 850).fromUtf8("\xCA\xBC"), "?");
}

TEST(CodePage, SettingProblemsAreToldBeforeStart) {
    struct Case {
        const char* ansi;
        const char* oem;
        const char* says; // nullptr: no problem
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr},
        {"1251", "437", nullptr},
        {"", "", nullptr},
        {"932", nullptr, "double-byte"},
        {"950", nullptr, "double-byte"},
        {"9999", nullptr, "no such ANSI code page"},
        {"abc", nullptr, "not a code page number"},
        {"1252", "866", "no such OEM code page"},
    };
    auto set = [](const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    for (const Case& c : cases) {
        set("VX_CODEPAGE", c.ansi);
        set("VX_OEMCP", c.oem);
        std::optional<std::string> problem = vx::rtl::codePageSettingProblem();
        if (c.says == nullptr)
            EXPECT_FALSE(problem) << *problem;
        else if (!problem)
            ADD_FAILURE() << (c.ansi ? c.ansi : "-") << " gave no problem";
        else
            EXPECT_NE(problem->find(c.says), std::string::npos) << *problem;
    }
    ::unsetenv("VX_CODEPAGE");
    ::unsetenv("VX_OEMCP");
}

} // namespace
