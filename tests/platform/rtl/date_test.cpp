/*
 * Tests day numbers, which count days so that day 4 is 1 January 1801 and kLastDate is 31 December
 * 9999. DATE builds them from month, day and year and rolls over months and days out of range.
 * DAY, MONTH and YEAR split them again. Also covered are the two-digit-year window, leap years and
 * month lengths, and TODAY and CLOCK read through a replaceable clock source. The fixture pins
 * today to 15 June 2024 so that every window case is repeatable.
 */
#include "platform/rtl/date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <ctime>

#include "platform/rtl/environment.h"

using namespace vx::rtl;

namespace {

class DateTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEnvironment();
        // The fixed clock makes TODAY and the century window repeatable. TearDown passes nullptr
        // to return to the real clock.
        setClockSource([] { return Now{dayNumber(2024, 6, 15), 1}; });
    }
    void TearDown() override { setClockSource(nullptr); }
};

TEST_F(DateTest, DayNumbersOfKnownDates) {
    struct Case {
        int month, day, year;
        long expected;
    };
    // clang-format off
    const Case cases[] = {
        {1, 1, 1801, 4},              // the first valid date
        {1, 2, 1801, 5},
        {12, 31, 1801, 368},
        {1, 1, 1802, 369},
        {1, 1, 1970, 61730},          // the Unix epoch
        {1, 1, 2000, 72687},
        {2, 29, 2000, 72746},
        {2, 1, 2005, 74545},
        {12, 31, 9999, kLastDate},    // the last valid date
    };
    // clang-format on
    for (const Case& c : cases) {
        // DATE takes month, day, year, while dayNumber takes year, month, day. Both must agree,
        // and splitting the number must give back the same date.
        EXPECT_EQ(DATE(c.month, c.day, c.year), c.expected)
            << c.month << "/" << c.day << "/" << c.year;
        EXPECT_EQ(dayNumber(c.year, c.month, c.day), c.expected);
        EXPECT_EQ(MONTH(c.expected), c.month);
        EXPECT_EQ(DAY(c.expected), c.day);
        EXPECT_EQ(YEAR(c.expected), c.year);
    }
}

TEST_F(DateTest, WeekdayIsDayNumberModuloSeven) {
    struct Case {
        int month, day, year;
        int weekday; // 0 Sunday ... 6 Saturday
    };
    // clang-format off
    const Case cases[] = {
        {1, 1, 1801, 4},  // Thursday
        {7, 4, 1976, 0},  // Sunday
        {1, 1, 2000, 6},  // Saturday
        {1, 1, 2024, 1},  // Monday
        {2, 29, 2024, 4}, // Thursday
        {12, 31, 9999, 5} // Friday
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(DATE(c.month, c.day, c.year) % 7, c.weekday);
    // Day 0 is Sunday 28 December 1800; days 1-3 are the last days of 1800.
    EXPECT_EQ(YEAR(1), 1800);
    // Day 1 is 29 December 1800. DAY, MONTH and YEAR read days 1 to 3 even though DATE refuses
    // every date in 1800.
    EXPECT_EQ(MONTH(1), 12);
    EXPECT_EQ(DAY(1), 29);
    EXPECT_EQ(DAY(3), 31);
}

TEST_F(DateTest, RollOverOfMonthsAndDays) {
    struct Case {
        int month, day, year;
        int ey, em, ed; // expected calendar date
    };
    // clang-format off
    const Case cases[] = {
        {13, 1, 2004, 2005, 1, 1},   // month 13: January of the next year
        {0, 1, 2005, 2004, 12, 1},   // month 0: December of the year before
        {-1, 15, 2005, 2004, 11, 15},
        {25, 1, 2000, 2002, 1, 1},
        {1, 0, 2005, 2004, 12, 31},  // day 0: the last day of the month before
        {3, 0, 2004, 2004, 2, 29},
        {3, 0, 2005, 2005, 2, 28},
        {1, 32, 2005, 2005, 2, 1},
        {2, 29, 1900, 1900, 3, 1},   // 1900 is no leap year
        {2, 29, 2000, 2000, 2, 29},
        {1, 366, 2005, 2006, 1, 1},
        {1, -30, 2005, 2004, 12, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Worked examples of rollover. {1, -30, 2005}: day 0 is 31 December 2004, so day -30 lands
        // on 1 December. {-1, 15, 2005}: month 0 is December 2004, so month -1 is November 2004.
        // {1, 366, 2005}: 2005 has 365 days, so day 366 is 1 January 2006.
        long n = DATE(c.month, c.day, c.year);
        EXPECT_EQ(YEAR(n), c.ey) << c.month << "/" << c.day << "/" << c.year;
        EXPECT_EQ(MONTH(n), c.em) << c.month << "/" << c.day << "/" << c.year;
        EXPECT_EQ(DAY(n), c.ed) << c.month << "/" << c.day << "/" << c.year;
    }
}

TEST_F(DateTest, OutOfRangeGivesZero) {
    struct Case {
        int month, day, year;
    };
    // Years 100 and 1000 are not two-digit years, so they stay as given and fall before 1801.
    // Extreme int arguments also give 0.
    const Case cases[] = {
        {12, 31, 1800},     {1, 0, 1801},
        {1, 1, 10000},      {13, 1, 9999},
        {12, 32, 9999},     {1, 1, 100},
        {1, 1, 1000},       {INT_MAX, 1, 2000},
        {INT_MIN, 1, 2000}, {1, INT_MAX, 2000},
        {1, INT_MIN, 2000}, {1, 1, INT_MAX},
        {1, 1, INT_MIN},    {INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DATE(c.month, c.day, c.year), 0) << c.month << "/" << c.day << "/" << c.year;
    for (long n : {0L, -1L, -100000L, kLastDate + 1, 99999999L, LONG_MIN, LONG_MAX}) {
        EXPECT_EQ(DAY(n), 0) << n;
        EXPECT_EQ(MONTH(n), 0) << n;
        EXPECT_EQ(YEAR(n), 0) << n;
    }
    // Unlike DATE, dayNumber does not roll over, so 29 February 2005 and months 0 or 13 give 0.
    EXPECT_EQ(dayNumber(2005, 2, 29), 0);
    EXPECT_EQ(dayNumber(2005, 13, 1), 0);
    EXPECT_EQ(dayNumber(2005, 0, 1), 0);
    EXPECT_EQ(dayNumber(10000, 1, 1), 0);
}

TEST_F(DateTest, TwoDigitYearsFollowTheCenturyWindow) {
    // Today is 15 June 2024: two-digit years run from 1944 to 2043.
    struct Case {
        int twoDigits, future, expected;
    };
    // A two-digit year maps into the hundred years that end `future` years after the current year
    // 2024. With future 19 the window is 1944 to 2043; with 80 it is 2005 to 2104, so 4 gives 2104
    // and 5 gives 2005. With 0 it is 1925 to 2024, and with 99 it is 2024 to 2123.
    const Case cases[] = {
        {0, 19, 2000},  {24, 19, 2024}, {43, 19, 2043}, {44, 19, 1944}, {99, 19, 1999},
        {50, 80, 2050}, {5, 80, 2005},  {4, 80, 2104},  {5, 0, 2005},   {24, 0, 2024},
        {25, 0, 1925},  {23, 99, 2123}, {24, 99, 2024},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centuryYear(c.twoDigits, c.future), c.expected) << c.twoDigits << " " << c.future;
    // Years of 100 or more come back unchanged, and DATE applies the window to years below 100.
    EXPECT_EQ(centuryYear(100), 100);
    EXPECT_EQ(centuryYear(2024), 2024);
    EXPECT_EQ(DATE(1, 1, 5), DATE(1, 1, 2005));
    EXPECT_EQ(DATE(1, 1, 99), DATE(1, 1, 1999));
}

TEST_F(DateTest, EveryDayRoundTrips) {
    int lastYear = 1800;
    // Walks every day number, checking that splitDate and dayNumber invert each other and that the
    // year never skips. The walk must end in 9999.
    for (long n = 1; n <= kLastDate; ++n) {
        int y, m, d;
        ASSERT_TRUE(splitDate(n, y, m, d));
        ASSERT_EQ(dayNumber(y, m, d), n);
        if (y >= 1801) {
            // DATE is checked only from 1801 because it refuses the three days that fall in 1800.
            ASSERT_EQ(DATE(m, d, y), n);
        }
        ASSERT_TRUE(y == lastYear || y == lastYear + 1);
        lastYear = y;
    }
    EXPECT_EQ(lastYear, 9999);
}

TEST_F(DateTest, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2023));
    EXPECT_EQ(daysInMonth(2024, 2), 29);
    EXPECT_EQ(daysInMonth(2023, 2), 28);
    EXPECT_EQ(daysInMonth(2023, 4), 30);
    EXPECT_EQ(daysInMonth(2023, 12), 31);
    EXPECT_EQ(daysInMonth(2023, 13), 0);
}

TEST_F(DateTest, TodayAndClockComeFromTheClockSource) {
    setClockSource([] { return Now{DATE(2, 1, 2005), 6300001}; });
    EXPECT_EQ(TODAY(), 74545);
    EXPECT_EQ(CLOCK(), 6300001);
    long calls = 0;
    // The source is called on each TODAY(), so a counting source yields 4 and then 5; no value is
    // cached.
    setClockSource([&calls] { return Now{4 + calls++, 1}; });
    EXPECT_EQ(TODAY(), 4);
    EXPECT_EQ(TODAY(), 5);
}

TEST_F(DateTest, RealClockIsPlausible) {
    // nullptr selects the real clock, so the bounds below only check plausibility.
    setClockSource(nullptr);
    const long today = TODAY();
    const long clock = CLOCK();
    EXPECT_GE(YEAR(today), 2024);
    EXPECT_LE(YEAR(today), 2200);
    EXPECT_GE(clock, 1);
    EXPECT_LE(clock, kLastTime);
    // Agrees with the C library's local date (unless midnight passed in between).
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    const long expected = dayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    EXPECT_TRUE(TODAY() == expected || TODAY() == expected + 1 || TODAY() + 1 == expected);
}

} // namespace
