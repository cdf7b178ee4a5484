/*
 * Checks GetDateFormatA across several locales: each picture letter and quoted text, each locale's
 * own short and long pictures when no picture is given, and the month form used next to a day. It
 * also covers today's date when none is passed, and the failures that return 0 and leave the
 * buffer untouched. Results come back in the current code page and are compared as UTF-8.
 */
#include "platform/nls/date_format.h"
#include "platform/nls/last_error.h"
#include "platform/rtl/date.h"

#include "nls_test_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vx::nls {
namespace {

using test::utf8;

SYSTEMTIME day(int year, int month, int d) {
    SYSTEMTIME t;
    t.wYear = static_cast<USHORT>(year);
    t.wMonth = static_cast<USHORT>(month);
    t.wDay = static_cast<USHORT>(d);
    return t;
}

// Formats into a 128-byte buffer and checks that the returned count is the text length plus its
// terminating zero. On failure it reports the error and returns "<failed>", so the comparison
// fails too.
std::string formatted(LCID lcid, ULONG flags, const SYSTEMTIME* date, const char* format) {
    char buffer[128];
    int n = GetDateFormatA(lcid, flags, date, format, buffer, sizeof buffer);
    EXPECT_GT(n, 0) << (format ? format : "<null>") << " error " << GetLastError();
    if (n == 0) return "<failed>";
    EXPECT_EQ(static_cast<std::size_t>(n), std::strlen(buffer) + 1);
    return utf8(buffer);
}

TEST(GetDateFormat, Pictures) {
    struct Case {
        LCID lcid;
        SYSTEMTIME date;
        const char* format;
        const char* text;
    };
    // Fewer than three y letters give the year without century, so 2005 gives 5 and 05, while
    // three or more give all four digits. A doubled quote inside quotes is one apostrophe, and an
    // unclosed quote runs to the end. Both 1601-01-01 and 9999-12-31 are accepted.
    const Case cases[] = {
        {0x0409, day(2024, 3, 5), "dddd, MMMM d, yyyy", "Tuesday, March 5, 2024"},
        {0x0409, day(2024, 3, 5), "ddd dd MMM yy", "Tue 05 Mar 24"},
        {0x0409, day(2005, 11, 20), "y|yy|yyy|yyyy|yyyyy", "5|05|2005|2005|2005"},
        {0x0409, day(2005, 1, 2), "d|dd|M|MM", "2|02|1|01"},
        {0x0409, day(2024, 3, 5), "'Week' d, 'it''s' MMMM", "Week 5, it's March"},
        {0x0409, day(2024, 3, 5), "gg yyyy", "AD 2024"},
        {0x0409, day(2000, 2, 29), "dddd", "Tuesday"},
        {0x0409, day(1601, 1, 1), "dddd d/M/yyyy", "Monday 1/1/1601"},
        {0x0409, day(9999, 12, 31), "dddd", "Friday"},
        {0x0409, day(2024, 3, 5), "hh:mm 'x", "hh:mm x"}, // time letters are text here
        {0x0409, day(2024, 3, 5), "", ""},
        {0x0407, day(2024, 3, 5), "dddd, d. MMMM yyyy", "Dienstag, 5. März 2024"},
        {0x040C, day(2024, 2, 1), "dddd d MMMM yyyy", "jeudi 1 février 2024"},
        {0x0C0A, day(2024, 3, 5), "dddd, d' de 'MMMM' de 'yyyy", "martes, 5 de marzo de 2024"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatted(c.lcid, 0, &c.date, c.format), c.text);
}

TEST(GetDateFormat, TheLocalesOwnPictures) {
    SYSTEMTIME t = day(2024, 3, 5);
    // With no picture and no flags the locale's short date picture is used.
    EXPECT_EQ(formatted(0x0409, 0, &t, nullptr), "3/5/2024");
    EXPECT_EQ(formatted(0x0409, DATE_SHORTDATE, &t, nullptr), "3/5/2024");
    EXPECT_EQ(formatted(0x0409, DATE_LONGDATE, &t, nullptr), "Tuesday, March 5, 2024");
    EXPECT_EQ(formatted(0x0809, 0, &t, nullptr), "05/03/2024");
    // The alternate calendar flag leaves this locale's long date as it is.
    EXPECT_EQ(formatted(0x0407, DATE_LONGDATE | DATE_USE_ALT_CALENDAR, &t, nullptr),
              "Dienstag, 5. März 2024");
    EXPECT_EQ(formatted(0x0411, 0, &t, nullptr), "2024/03/05");
}

TEST(GetDateFormat, GenitiveMonthWithADay) {
    // Windows-1251 holds the Cyrillic names, so they survive the trip through the code page.
    test::CodePageScope codePage(1251);
    SYSTEMTIME t = day(2024, 3, 5);
    EXPECT_EQ(formatted(0x0419, 0, &t, "d MMMM yyyy"), "5 марта 2024");
    // Without a day the month stands alone, in its nominative as a list shows it.
    EXPECT_EQ(formatted(0x0419, 0, &t, "MMMM yyyy"), "Март 2024");
    EXPECT_EQ(formatted(0x0419, 0, &t, "dddd MMMM"), "вторник Март");
}

TEST(GetDateFormat, TodayWhenNoDateIsGiven) {
    // A fixed clock makes today 5 March 2024; the empty source set afterwards keeps later tests
    // off this clock.
    rtl::setClockSource([] { return rtl::Now{rtl::dayNumber(2024, 3, 5), 1}; });
    EXPECT_EQ(formatted(0x0409, 0, nullptr, "yyyy-MM-dd"), "2024-03-05");
    rtl::setClockSource({});
}

TEST(GetDateFormat, Failures) {
    struct Case {
        LCID lcid;
        ULONG flags;
        SYSTEMTIME date;
        const char* format;
        int size;
        ULONG error;
    };
    // One failure each: an id that is not a locale here, 29 February of a year that is not leap,
    // months 13 and 0, and 31 April. The rest are a day before 1601, a negative size,
    // DATE_LONGDATE with an explicit picture, both date flags, an unknown flag, and a 7-byte
    // buffer for "Tuesday", which needs 8 with its zero.
    const Case cases[] = {
        {0x7C09, 0, day(2024, 3, 5), "d", 64, ERROR_INVALID_PARAMETER},
        {0x0409, 0, day(2023, 2, 29), "d", 64, ERROR_INVALID_PARAMETER},
        {0x0409, 0, day(2024, 13, 1), "d", 64, ERROR_INVALID_PARAMETER},
        {0x0409, 0, day(2024, 0, 1), "d", 64, ERROR_INVALID_PARAMETER},
        {0x0409, 0, day(2024, 4, 31), "d", 64, ERROR_INVALID_PARAMETER},
        {0x0409, 0, day(1600, 12, 31), "d", 64, ERROR_INVALID_PARAMETER},
        {0x0409, 0, day(2024, 3, 5), "d", -1, ERROR_INVALID_PARAMETER},
        {0x0409, DATE_LONGDATE, day(2024, 3, 5), "d", 64, ERROR_INVALID_FLAGS},
        {0x0409, DATE_LONGDATE | DATE_SHORTDATE, day(2024, 3, 5), nullptr, 64, ERROR_INVALID_FLAGS},
        {0x0409, 0x10, day(2024, 3, 5), nullptr, 64, ERROR_INVALID_FLAGS},
        {0x0409, 0, day(2024, 3, 5), "dddd", 7, ERROR_INSUFFICIENT_BUFFER},
    };
    for (const Case& c : cases) {
        char buffer[64] = "unchanged";
        EXPECT_EQ(GetDateFormatA(c.lcid, c.flags, &c.date, c.format, buffer, c.size), 0)
            << c.date.wYear << "-" << c.date.wMonth << "-" << c.date.wDay;
        EXPECT_EQ(GetLastError(), c.error)
            << c.date.wYear << "-" << c.date.wMonth << "-" << c.date.wDay;
        EXPECT_STREQ(buffer, "unchanged");
    }
    SYSTEMTIME t = day(2024, 3, 5);
    EXPECT_EQ(GetDateFormatA(0x0409, 0, &t, "dddd", nullptr, 0), 8); // "Tuesday" and the zero
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    // A null buffer is allowed only with size 0, which asks for the needed size.
    EXPECT_EQ(GetDateFormatA(0x0409, 0, &t, "dddd", nullptr, 8), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

} // namespace
} // namespace vx::nls
