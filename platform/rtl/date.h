// The run-time's dates and clock times.
//
// A date is a day number: day 4 is 1 January 1801 and a day number modulo 7 is its
// weekday (0 Sunday ... 6 Saturday). A clock time is hundredths of a second since midnight
// plus one (1 is midnight, 0 means no time).
#pragma once

#include <functional>

namespace vx::rtl {

long DATE(int month, int day, int year); // out-of-range months and days roll over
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

} // namespace vx::rtl
