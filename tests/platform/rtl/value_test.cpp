/*
 * Checks conversions between text and numbers, and the Value type that holds either kind.
 * textToNumber reads the leading number of a text and gives 0 where there is none. numberToText
 * writes plain decimals, and 0 for NaN or infinity. clampedInteger and integerWithin turn numbers
 * and texts into long long, clamping or refusing what falls outside the range. Value's truth
 * treats blank text and text that reads as zero as false, and a text never equals a number.
 */
#include "platform/rtl/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vx::rtl;

namespace {

TEST(ValueTest, TextToNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    // Reading stops at the first byte that cannot continue the number: "12abc" gives 12, "1.2.3"
    // gives 1.2, and "1e5" gives 1 because no exponent is read. A sign or point with no digits
    // gives 0, and leading zeros are dropped.
    const Case cases[] = {
        {"42", 42},    {"  -3.5", -3.5}, {"+7", 7},  {"12abc", 12}, {"1.2.3", 1.2},
        {"", 0},       {"   ", 0},       {"abc", 0}, {"-", 0},      {".", 0},
        {".25", 0.25}, {"-.5", -0.5},    {"007", 7}, {"1e5", 1},    {" 3 ", 3},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(textToNumber(c.text), c.expected) << c.text;
}

TEST(ValueTest, NumberToText) {
    struct Case {
        double number;
        const char* expected;
    };
    // Results carry no exponent and no binary noise. 0.1 + 0.2, stored as 0.30000000000000004,
    // still reads "0.3", and 1e17 is written out in full.
    const Case cases[] = {
        {0, "0"},
        {42, "42"},
        {-7, "-7"},
        {3.5, "3.5"},
        {0.1 + 0.2, "0.3"},
        {-0.25, "-0.25"},
        {1e17, "100000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberToText(c.number), c.expected) << c.number;
    // Neither NaN nor infinity has a decimal form, so both write as "0".
    EXPECT_EQ(numberToText(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(numberToText(std::numeric_limits<double>::infinity()), "0");
}

TEST(ValueTest, ConversionsAndTruth) {
    EXPECT_TRUE(Value(5).isNumber());
    EXPECT_TRUE(Value("5").isText());
    EXPECT_EQ(Value("12.5").number(), 12.5);
    EXPECT_EQ(Value(12.5).text(), "12.5");
    // integer() drops the fraction toward zero, so -12.9 becomes -12. A number past the range
    // becomes the largest long long, and NaN becomes 0.
    EXPECT_EQ(Value(-12.9).integer(), -12);
    EXPECT_EQ(Value(1e300).integer(), std::numeric_limits<long long>::max());
    EXPECT_EQ(Value(std::nan("")).integer(), 0);

    struct Case {
        Value value;
        bool truth;
    };
    // A number is true when it is non-zero. A text is false when it is blank or reads as zero, so
    // "00" and " 0.0 " are false. "0a" is true because it is not numeric.
    const Case cases[] = {
        {Value(0), false},   {Value(0.5), true},      {Value(""), false},   {Value("   "), false},
        {Value("0"), false}, {Value(" 0.0 "), false}, {Value("00"), false}, {Value("a"), true},
        {Value("0a"), true}, {Value("-1"), true},     {Value(-1), true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.truth(), c.truth) << c.value.text();
    // Equality compares the kind first, so the text "1" and the number 1 differ.
    EXPECT_FALSE(Value("1") == Value(1)); // a text and a number are different values
}

TEST(ValueTest, OutsideNumbersBecomeIntegersOnlyInRange) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    EXPECT_EQ(clampedInteger(1e20), kMax);
    EXPECT_EQ(clampedInteger(-1e300), kMin);
    EXPECT_EQ(clampedInteger(std::nan("")), 0);
    EXPECT_EQ(clampedInteger(-3.9), -3);
    // -9223372036854775808.0 is exactly -2^63, the lowest long long, so it converts without
    // clamping.
    EXPECT_EQ(clampedInteger(-9223372036854775808.0), kMin);

    struct Case {
        const char* text;
        long long low, high;
        std::optional<long long> expected;
    };
    // integerWithin gives nullopt for a text whose number lies outside [low, high] or outside long
    // long. It truncates a fraction first, so "12.7" gives 12. 2^63 is refused while -2^63 is
    // accepted, because the range of long long reaches one further below zero than above.
    const Case cases[] = {
        {"99999999999999999999", kMin, kMax, std::nullopt},
        {"-99999999999999999999", kMin, kMax, std::nullopt},
        {"9223372036854775808", kMin, kMax, std::nullopt}, // 2^63: one past the range
        {"-9223372036854775808", kMin, kMax, kMin},
        {"12.7", 0, 100, 12},
        {"-1", 0, 100, std::nullopt},
        {"101", 0, 100, std::nullopt},
        {"abc", 0, 100, 0}, // not a number: 0, as everywhere
    };
    for (const auto& c : cases)
        EXPECT_EQ(integerWithin(c.text, c.low, c.high), c.expected) << c.text;
}

} // namespace
