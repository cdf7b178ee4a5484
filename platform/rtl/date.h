// The run-time's dates and clock times.
//
// A date is a day number: day 4 is 1 January 1801 and a day number modulo 7 is its
// weekday (0 Sunday ... 6 Saturday). A clock time is hundredths of a second since midnight
// plus one (1 is midnight, 0 means no time).
#pragma once

#include <functional>

namespace vx::rtl {

// Out-of-range months and days roll over (month 13 is January of the next year, day 0 the
// last day of the month before); a year 0-99 is placed by centuryYear. 0 when the result lies
// outside kFirstDate-kLastDate.
long DATE(int month, int day, int year);
// DAY, MONTH and YEAR of a day number outside 1-kLastDate are 0.
int DAY(long date);
int MONTH(long date);
int YEAR(long date);
long TODAY();
long CLOCK();

// Tests fix "now": a function giving the day number and clock time; empty for the real one.
struct Now {
    long date;
    long time;
};
void setClockSource(std::function<Now()> source);

// The range of valid day numbers: 1 January 1801 to 31 December 9999 (days 1-3 are the last
// days of 1800; DAY/MONTH/YEAR read them, DATE never gives them).
constexpr long kFirstDate = 4;
constexpr long kLastDate = 2994626;
// Clock times: 1 is midnight, 8640000 the last hundredth of the day.
constexpr long kLastTime = 8640000;

bool isLeapYear(int year);
int daysInMonth(int year, int month); // 0 for a month outside 1-12
// The day number of a calendar date; 0 when the date does not exist or lies outside 1-kLastDate.
long dayNumber(int year, int month, int day);
// Year, month and day of a day number; false (and zeros) outside 1-kLastDate.
bool splitDate(long date, int& year, int& month, int& day);
// A two-digit year placed in the hundred-year window around TODAY's year that reaches
// `future` years ahead (default: 19 ahead, 80 back, as two-digit years are read by DATE and
// by the date pictures). Other values come back unchanged.
int centuryYear(int twoDigitYear, int future = 19);

} // namespace vx::rtl
