#include "platform/rtl/date.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>

namespace vx::rtl {
namespace {

// Days from 1 January 1970 to the civil date (proleptic Gregorian), after H. Hinnant.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

// Day number of 1 January 1970.
constexpr long kUnixEpoch = 61730;

std::mutex& sourceMutex() {
    static std::mutex m;
    return m;
}
std::function<Now()>& clockSource() {
    static std::function<Now()> source;
    return source;
}

Now realNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto hundredths =
        duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    const long date =
        dayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const long time =
        ((local.tm_hour * 60L + local.tm_min) * 60L + std::min(local.tm_sec, 59)) * 100L +
        static_cast<long>(hundredths) + 1;
    return {date, time};
}

Now now() {
    std::function<Now()> source;
    {
        std::lock_guard lock(sourceMutex());
        source = clockSource();
    }
    return source ? source() : realNow();
}

} // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

long dayNumber(int year, int month, int day) {
    if (year < 1800 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month))
        return 0;
    const long long n = daysFromCivil(year, static_cast<unsigned>(month),
                                      static_cast<unsigned>(day)) + kUnixEpoch;
    return n >= kFirstDate - 3 && n <= kLastDate ? static_cast<long>(n) : 0;
}

bool splitDate(long date, int& year, int& month, int& day) {
    if (date < 1 || date > kLastDate) {
        year = month = day = 0;
        return false;
    }
    civilFromDays(static_cast<long long>(date) - kUnixEpoch, year, month, day);
    return true;
}

int centuryYear(int twoDigitYear, int future) {
    if (twoDigitYear < 0 || twoDigitYear > 99) return twoDigitYear;
    if (future < 0) future = 0;
    if (future > 99) future = 99;
    int current = YEAR(TODAY());
    if (current == 0) current = 2000;
    // The window runs from current - (99 - future) to current + future.
    int year = current - current % 100 + twoDigitYear;
    if (year > current + future) year -= 100;
    else if (year < current - (99 - future)) year += 100;
    return year;
}

long DATE(int month, int day, int year) {
    long long y = year;
    if (y >= 0 && y <= 99) y = centuryYear(static_cast<int>(y));
    // Months roll over into years, days into months (day 0 is the last of the month before).
    long long m = static_cast<long long>(month) - 1;
    long long yearShift = m >= 0 ? m / 12 : -((-m + 11) / 12);
    y += yearShift;
    m -= yearShift * 12;
    if (y < 1700 || y > 10100) return 0;
    long long n = daysFromCivil(y, static_cast<unsigned>(m + 1), 1) + kUnixEpoch +
                  static_cast<long long>(day) - 1;
    return n >= kFirstDate && n <= kLastDate ? static_cast<long>(n) : 0;
}

int DAY(long date) {
    int y, m, d;
    splitDate(date, y, m, d);
    return d;
}

int MONTH(long date) {
    int y, m, d;
    splitDate(date, y, m, d);
    return m;
}

int YEAR(long date) {
    int y, m, d;
    splitDate(date, y, m, d);
    return y;
}

long TODAY() { return now().date; }
long CLOCK() { return now().time; }

void setClockSource(std::function<Now()> source) {
    std::lock_guard lock(sourceMutex());
    clockSource() = std::move(source);
}

} // namespace vx::rtl
