#include "utility/hex.h"

#include <gtest/gtest.h>

namespace vx::utility {
namespace {

TEST(HexToDec, ReadsHexadecimalText) {
    struct Case {
        const char* text;
        rtl::ULONG value;
    };
    const Case cases[] =
        {
            {"0409", 1033},   {"0C0A", 3082},  {"0c0a", 3082}, {"", 0},
            {"    ", 0},      {"0409 ", 1033}, {"FF", 255},    {"FFFFFFFF", 0xFFFFFFFF},
            {"100000000", 0}, // beyond 32 bits
            {"04G9", 0},      // not a digit: refused, never a sum with -1 in it
            {"-1", 0},        {"04 09", 0},
        };
    for (const Case& c : cases) EXPECT_EQ(HexToDec(c.text), c.value) << '"' << c.text << '"';
}

TEST(DecToHex, WritesExactlyTheWidth) {
    struct Case {
        rtl::ULONG value;
        rtl::SHORT width;
        rtl::BYTE four;
        const char* text;
    };
    const Case cases[] = {
        {1033, 0, 1, "0409"},
        {1033, 8, 1, "0409"}, // four wins over the width
        {255, 2, 0, "FF"},
        {0, 3, 0, "000"},
        {3082, 4, 0, "0C0A"},
        {0xFFFFFFFF, 8, 0, "FFFFFFFF"},
        {0x1234, 12, 0, "00001234"}, // at most 8 digits
        {256, 2, 0, ""},             // does not fit: blank, never past the digit table
        {0x10000, 0, 1, ""},
        {5, 0, 0, ""},
        {5, -3, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecToHex(c.value, c.width, c.four), c.text) << c.value << " width " << c.width;
}

TEST(Hex, RoundTripOfEveryInstalledStyleId) {
    for (rtl::ULONG id : {0x0409u, 0x0809u, 0x0407u, 0x040Cu, 0x0C0Au, 0x0410u, 0x0413u, 0x0416u,
                          0x0411u, 0x0419u, 0x7C04u})
        EXPECT_EQ(HexToDec(DecToHex(id, 4, 0)), id);
}

} // namespace
} // namespace vx::utility
