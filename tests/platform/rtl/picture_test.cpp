/*
 * Tests the picture layer: FORMAT turns a value into text by a picture such as "@D6" or "@N-9.2",
 * DEFORMAT turns such text back into a plain value string, pictureWidth gives the display width
 * and pictureType the kind. Date, time, number, string, pattern, key-in and scientific pictures
 * are checked one way, back again and in full round trips. Lower-case and "@"-less spellings and
 * malformed pictures are covered, as are month names, AM/PM words and system formats set through
 * LOCALE and setSystemFormats. The fixture resets that shared environment around each test and
 * pins the clock, since two-digit years are read against today's date.
 */
#include "platform/rtl/picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/rtl/date.h"
#include "platform/rtl/environment.h"

using namespace vx::rtl;

namespace {

// Builds a time value: hundredths of a second since midnight plus one, so midnight is 1 and 0
// means no time; clockOf(17, 30, 45) is (61200 + 1800 + 45) * 100 + 1 = 6484501.
long clockOf(int h, int m, int s) {
    return (static_cast<long>(h) * 3600 + m * 60 + s) * 100 + 1;
}

// Set-up and tear-down both reset the environment and system formats, so LOCALE and
// setSystemFormats calls in one test do not leak into another.
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEnvironment();
        resetSystemFormats();
        // Today is 15 June 2024: two-digit years run from 1944 to 2043.
        setClockSource([] { return Now{dayNumber(2024, 6, 15), clockOf(17, 30, 45)}; });
    }
    // Passing nullptr removes the fixed clock again.
    void TearDown() override {
        setClockSource(nullptr);
        resetSystemFormats();
        resetEnvironment();
    }
};

struct FormatCase {
    const char* picture;
    // A Value, so a case can give a long, a double or text.
    Value value;
    std::string expected;
};

// One DEFORMAT expectation; an empty expected string means the text is rejected.
struct DeformatCase {
    const char* picture;
    const char* text;
    std::string expected;
};

// Each failure names the value and the picture, since the case lists are long.
void checkFormats(const std::vector<FormatCase>& cases) {
    for (const FormatCase& c : cases)
        EXPECT_EQ(FORMAT(c.value, c.picture), c.expected)
            << "FORMAT(" << c.value.text() << ", " << c.picture << ")";
}

void checkDeformats(const std::vector<DeformatCase>& cases) {
    for (const DeformatCase& c : cases)
        EXPECT_EQ(DEFORMAT(c.text, c.picture), c.expected)
            << "DEFORMAT(\"" << c.text << "\", " << c.picture << ")";
}

// DEFORMAT returns values as decimal text, so expected day and time numbers are put in the same
// form.
std::string num(long n) {
    return std::to_string(n);
}

// ---------------------------------------------------------------- dates

TEST_F(PictureTest, DatePictures) {
    const long feb1 = DATE(2, 1, 2005);    // a Tuesday
    const long oct31 = DATE(10, 31, 1959); // a Saturday
    // The number after D picks the layout; a leading 0 pads the first field with a zero instead of
    // a blank, and a trailing '.', '-', '_', '`' or '\'' replaces '/' with a period, hyphen, blank
    // or comma. In the last rows the text "74545" and the double 74545.9 both show day 74545, so a
    // fraction is dropped, not rounded.
    checkFormats({
        {"@D1", feb1, " 2/01/05"},
        {"@D01", feb1, "02/01/05"},
        {"@D1", oct31, "10/31/59"},
        {"@D1.", feb1, " 2.01.05"},
        {"@D1-", feb1, " 2-01-05"},
        {"@D1_", feb1, " 2 01 05"},
        {"@D1`", feb1, " 2,01,05"},
        {"@D1'", feb1, " 2,01,05"},
        {"@D2", feb1, " 2/01/2005"},
        {"@D02", feb1, "02/01/2005"},
        {"@D2", oct31, "10/31/1959"},
        {"@D3", feb1, "Feb  1,2005"},
        {"@D03", feb1, "Feb 01,2005"},
        {"@D3", oct31, "Oct 31,1959"},
        {"@D4", feb1, "February 1, 2005"},
        {"@D04", feb1, "February 01, 2005"},
        {"@D4", oct31, "October 31, 1959"},
        {"@D5", feb1, " 1/02/05"},
        {"@D05", feb1, "01/02/05"},
        {"@D5.", oct31, "31.10.59"},
        {"@D6", feb1, " 1/02/2005"},
        {"@D06", feb1, "01/02/2005"},
        {"@D6.", feb1, " 1.02.2005"},
        {"@D06.", feb1, "01.02.2005"},
        {"@D6-", oct31, "31-10-1959"},
        {"@D7", feb1, " 1 Feb 05"},
        {"@D07", feb1, "01 Feb 05"},
        {"@D7-", feb1, " 1-Feb-05"},
        {"@D8", feb1, " 1 Feb 2005"},
        {"@D8", oct31, "31 Oct 1959"},
        {"@D8.", oct31, "31.Oct.1959"},
        {"@D9", feb1, "05/02/01"},
        {"@D9.", feb1, "05.02.01"},
        {"@D10", feb1, "2005/02/01"},
        {"@D10-", feb1, "2005-02-01"},
        {"@D11", feb1, "050201"},
        {"@D12", feb1, "20050201"},
        {"@D12", oct31, "19591031"},
        {"@D13", feb1, " 2/05"},
        {"@D013", feb1, "02/05"},
        {"@D14", feb1, " 2/2005"},
        {"@D14.", oct31, "10.1959"},
        {"@D15", feb1, "05/02"},
        {"@D16", feb1, "2005/02"},
        {"@D16-", feb1, "2005-02"},
        {"@D17", feb1, "2/1/2005"},
        {"@D17", oct31, "10/31/1959"},
        {"@D18", feb1, "Tuesday, February 1, 2005"},
        {"@D18", oct31, "Saturday, October 31, 1959"},
        // Range parts and B do not change how a date looks.
        {"@D6<", feb1, " 1/02/2005"},
        {"@D6B<", feb1, " 1/02/2005"},
        {"@D1>40", feb1, " 2/01/05"},
        {"@D6.B", feb1, " 1.02.2005"},
        // Lower-case letters and pictures without "@", as the suite writes them.
        {"@d6", feb1, " 1/02/2005"},
        {"d6", feb1, " 1/02/2005"},
        {"d12", feb1, "20050201"},
        {"@d14", feb1, " 2/2005"},
        // The locale layer's "@t18" is the long date.
        {"@t18", feb1, "Tuesday, February 1, 2005"},
        {"@t18B", 0, std::string(29, ' ')},
        // The first and last dates; a date given as text.
        {"@D2", 4, " 1/01/1801"},
        {"@D12", kLastDate, "99991231"},
        {"@D2", "74545", " 2/01/2005"},
        {"@D2", 74545.9, " 2/01/2005"},
    });
}

TEST_F(PictureTest, DatesWithoutADayShowAsBlanks) {
    // Day 0 is no date: blanks the width of the picture, with or without B. So is every
    // number outside kFirstDate-kLastDate, and a value that is no number.
    for (const char* picture :
         {"@D1", "@D2", "@D3", "@D4", "@D6", "@D6B", "@D8", "@D12", "@D17", "@D18"}) {
        // The expected blanks come from pictureWidth, so each picture is held to its own width.
        const std::string blanks(static_cast<std::size_t>(pictureWidth(picture)), ' ');
        EXPECT_EQ(FORMAT(0, picture), blanks) << picture;
        EXPECT_EQ(FORMAT(-1, picture), blanks) << picture;
        // kFirstDate - 1 and kLastDate + 1 probe both range bounds; 1e300 and NaN are doubles that
        // fit no day number, and "" and "abc" are text that reads as no number.
        EXPECT_EQ(FORMAT(kFirstDate - 1, picture), blanks) << picture; // 31 December 1800
        EXPECT_EQ(FORMAT(kLastDate + 1, picture), blanks) << picture;
        EXPECT_EQ(FORMAT(1e300, picture), blanks) << picture;
        EXPECT_EQ(FORMAT(std::numeric_limits<double>::quiet_NaN(), picture), blanks) << picture;
        EXPECT_EQ(FORMAT("", picture), blanks) << picture;
        EXPECT_EQ(FORMAT("abc", picture), blanks) << picture;
    }
}

TEST_F(PictureTest, DeformatDates) {
    const std::string feb1 = num(DATE(2, 1, 2005));
    // Separators need not match the picture, padding may be missing and surrounding blanks are
    // ignored; impossible dates, wrong field counts and years before 1801 give "". Two-digit years
    // follow the window set by the fixture's clock, so 43 reads as 2043 and 44 as 1944, while the
    // rows with '>' or '<' and a number show those range parts moving the window.
    checkDeformats({
        {"@D2", " 2/01/2005", feb1},
        {"@D2", "2/1/2005", feb1},
        {"@D2", "02/01/2005", feb1},
        {"@D2", "2-1-2005", feb1},
        {"@D2", "2.1.05", feb1}, // two-digit year in a four-digit picture
        {"@D2", "  2 / 1 / 2005  ", feb1},
        {"@D2", "2/30/2005", ""},
        {"@D2", "13/01/2005", ""},
        {"@D2", "0/01/2005", ""},
        {"@D2", "2/1", ""},
        {"@D2", "2/1/2005/7", ""},
        {"@D2", "2/1/20050", ""},
        {"@D2", "abc", ""},
        {"@D2", "", ""},
        {"@D2", "          ", ""},
        {"@D2", "1/1/1800", ""},
        {"@D2", "1/1/1801", "4"},
        {"@D2", "12/31/9999", num(kLastDate)},
        {"@D1", " 2/01/05", feb1},
        {"@D1", "1/1/43", num(DATE(1, 1, 2043))},
        {"@D1", "1/1/44", num(DATE(1, 1, 1944))},
        {"@D1>90", "1/1/44", num(DATE(1, 1, 2044))},
        {"@D1<10", "1/1/20", num(DATE(1, 1, 2020))},
        {"@D1<10", "1/1/10", num(DATE(1, 1, 2110))},
        {"@D3", "Feb  1,2005", feb1},
        {"@D3", "feb 1, 2005", feb1},
        {"@D3", "FEBRUARY 1 2005", feb1},
        {"@D3", "2 1 2005", feb1},
        {"@D3", "Fbr 1,2005", ""},
        {"@D4", "February 1, 2005", feb1},
        {"@D4", "Febr 1, 2005", feb1}, // a beginning that fits one month
        {"@D4", "Ju 1, 2005", ""},     // too short to tell
        {"@D5", " 1/02/05", feb1},
        {"@D6", "1.2.2005", feb1},
        {"@D6", "01/02/2005", feb1},
        {"@D6", "31/02/2005", ""},
        {"@D7", " 1 Feb 05", feb1},
        {"@D8", "1-feb-2005", feb1},
        {"@D8", "1 Feb. 2005", feb1},
        {"@D9", "05/02/01", feb1},
        {"@D10", "2005-02-01", feb1},
        {"@D11", "050201", feb1},
        {"@D11", "05/2/1", feb1},
        {"@D12", "20050201", feb1},
        {"@D12", "2005/02/01", feb1},
        {"@D12", "20050230", ""},
        {"@D12", "2005020", ""},
        {"@D13", " 2/05", feb1},
        {"@D14", "2/2005", feb1},
        {"@D15", "05/02", feb1},
        {"@D16", "2005/02", feb1},
        {"@D16", "2005/13", ""},
        {"@D17", "2/1/2005", feb1},
        {"@D18", "Tuesday, February 1, 2005", feb1},
        {"@D18", "February 1, 2005", feb1},
        {"d12", "20050201", feb1},
    });
}

TEST_F(PictureTest, DatesRoundTrip) {
    const long dates[] = {DATE(1, 1, 1944),   DATE(2, 29, 2000),  DATE(2, 1, 2005),
                          DATE(12, 31, 2043), DATE(10, 31, 1959), DATE(7, 4, 2024)};
    // Dates outside the two-digit window: day 4 (1 January 1801), 28 February 1900, a date past
    // 2043 and kLastDate.
    const long wide[] = {4, DATE(2, 28, 1900), DATE(12, 31, 2199), kLastDate};
    const char* variants[] = {"", "0", "."};
    for (int form = 1; form <= 18; ++form) {
        // These seven layouts show only two year digits, so they are tried only with dates inside
        // 1944-2043.
        const bool twoDigitYear = form == 1 || form == 5 || form == 7 || form == 9 || form == 11 ||
                                  form == 13 || form == 15;
        // @D13 through @D16 show month and year only, so their round trip lands on the first of
        // the month, built from MONTH and YEAR of d.
        const bool noDay = form >= 13 && form <= 16;
        for (const char* v : variants) {
            std::string picture = "@D";
            if (*v == '0') picture += '0';
            picture += std::to_string(form);
            if (*v == '.') picture += '.';
            auto check = [&](long d) {
                const long expected = noDay ? DATE(MONTH(d), 1, YEAR(d)) : d;
                const std::string shown = FORMAT(d, picture);
                // A formatted date may be shorter than the width, as @D17 is, but not longer.
                EXPECT_LE(shown.size(), static_cast<std::size_t>(pictureWidth(picture))) << picture;
                EXPECT_EQ(DEFORMAT(shown, picture), num(expected))
                    << picture << " \"" << shown << "\"";
            };
            for (long d : dates) check(d);
            if (!twoDigitYear)
                for (long d : wide) check(d);
        }
    }
}

// ---------------------------------------------------------------- times

TEST_F(PictureTest, TimePictures) {
    const long evening = clockOf(17, 30, 45);
    const long morning = clockOf(9, 5, 7);
    // Twelve-hour layouts show midnight (value 1) as 12:00AM and noon as 12:00PM. evening + 99 is
    // 6484600, the last hundredth before 17:30:46 (6484601), and still shows 17:30:45, so
    // hundredths are cut rather than rounded.
    checkFormats({
        {"@T1", evening, "17:30"},
        {"@T1", morning, " 9:05"},
        {"@T01", morning, "09:05"},
        {"@T1.", morning, " 9.05"},
        {"@T1-", morning, " 9-05"},
        {"@T1_", morning, " 9 05"},
        {"@T1`", morning, " 9,05"},
        {"@T2", evening, "1730"},
        {"@T2", morning, "0905"},
        {"@T3", evening, " 5:30PM"},
        {"@T3", morning, " 9:05AM"},
        {"@T03", evening, "05:30PM"},
        {"@T3", 1, "12:00AM"},
        {"@T3", clockOf(12, 0, 0), "12:00PM"},
        {"@T3", clockOf(0, 59, 59), "12:59AM"},
        {"@T4", evening, "17:30:45"},
        {"@T4", morning, " 9:05:07"},
        {"@T04", morning, "09:05:07"},
        {"@T4.", morning, " 9.05.07"},
        {"@T5", evening, "173045"},
        {"@T5", morning, "090507"},
        {"@T6", evening, " 5:30:45PM"},
        {"@T06", morning, "09:05:07AM"},
        {"@T6-", evening, " 5-30-45PM"},
        {"@T7", evening, "5:30 PM"},
        {"@T7", morning, "9:05 AM"},
        {"@T8", evening, "5:30:45 PM"},
        {"@T8", 1, "12:00:00 AM"},
        {"t7", evening, "5:30 PM"},
        {"t6", evening, " 5:30:45PM"},
        {"@t4", evening, "17:30:45"},
        // Hundredths do not show; the first and last hundredth of the day.
        {"@T4", evening + 99, "17:30:45"},
        {"@T4", 1, " 0:00:00"},
        {"@T4", kLastTime, "23:59:59"},
        {"@T1", "6300001", "17:30"},
        // 0 is no time: blanks; so is every number outside 1-kLastTime.
        {"@T1", 0, "     "},
        {"@T1B", 0, "     "},
        {"@T6", 0, "          "},
        {"@T4", kLastTime + 1, "        "},
        {"@T4", -5, "        "},
        {"@T4", 1e300, "        "},
    });
}

TEST_F(PictureTest, DeformatTimes) {
    const std::string evening = num(clockOf(17, 30, 0));
    // Missing minutes or seconds read as zero, seconds are accepted even by @T1, and AM/PM markers
    // are read in any case or as one letter. Hour 24, minute or second 60, four fields and
    // trailing text are rejected. In @T2 "930" is 9:30 and "17305" is read as 1:73:05 and
    // rejected; "12:00AM" gives 1, while "13:00PM" and "0:30AM" are rejected.
    checkDeformats({
        {"@T1", "17:30", evening},
        {"@T1", " 9:05", num(clockOf(9, 5, 0))},
        {"@T1", "09:05", num(clockOf(9, 5, 0))},
        {"@T1", "9.05", num(clockOf(9, 5, 0))},
        {"@T1", "0:00", "1"},
        {"@T1", "17:30:45", num(clockOf(17, 30, 45))},
        {"@T1", "5:30PM", evening},
        {"@T1", "5:30 pm", evening},
        {"@T1", "17", num(clockOf(17, 0, 0))},
        {"@T1", "24:00", ""},
        {"@T1", "12:60", ""},
        {"@T1", "12:30:60", ""},
        {"@T1", "1:2:3:4", ""},
        {"@T1", "abc", ""},
        {"@T1", "17:30x", ""},
        {"@T1", "", ""},
        {"@T1", "     ", ""},
        {"@T2", "1730", evening},
        {"@T2", "930", num(clockOf(9, 30, 0))},
        {"@T2", "17305", ""}, // 1:73:05
        {"@T3", " 5:30PM", evening},
        {"@T3", "5:30P", evening},
        {"@T3", "5:30 a", num(clockOf(5, 30, 0))},
        {"@T3", "12:00AM", "1"},
        {"@T3", "12:00PM", num(clockOf(12, 0, 0))},
        {"@T3", "13:00PM", ""},
        {"@T3", "0:30AM", ""},
        {"@T4", "17:30:45", num(clockOf(17, 30, 45))},
        {"@T5", "173045", num(clockOf(17, 30, 45))},
        {"@T5", "90507", num(clockOf(9, 5, 7))},
        {"@T6", " 5:30:45PM", num(clockOf(17, 30, 45))},
        {"@T7", "5:30 PM", evening},
        {"@T8", "5:30:45 PM", num(clockOf(17, 30, 45))},
        {"t7", "5:30 PM", evening},
    });
}

TEST_F(PictureTest, TimesRoundTrip) {
    const int times[][3] = {{0, 0, 0},  {0, 5, 9},   {9, 5, 7},    {11, 59, 59},
                            {12, 0, 0}, {12, 30, 1}, {17, 30, 45}, {23, 59, 59}};
    for (int form = 1; form <= 8; ++form) {
        // Only layouts 4, 5, 6 and 8 show seconds; the others come back with seconds zero.
        const bool seconds = form == 4 || form == 5 || form == 6 || form == 8;
        for (const char* variant : {"", "0", "."}) {
            std::string picture = "@T";
            if (*variant == '0') picture += '0';
            picture += std::to_string(form);
            if (*variant == '.') picture += '.';
            for (const auto& t : times) {
                // clockOf(9, 5, 7) + 42 is 3270743, and it should come back as 3270701.
                const long value = clockOf(t[0], t[1], t[2]) + 42; // hundredths are dropped
                const long expected = clockOf(t[0], t[1], seconds ? t[2] : 0);
                const std::string shown = FORMAT(value, picture);
                EXPECT_LE(shown.size(), static_cast<std::size_t>(pictureWidth(picture))) << picture;
                EXPECT_EQ(DEFORMAT(shown, picture), num(expected))
                    << picture << " \"" << shown << "\"";
            }
        }
    }
}

// ---------------------------------------------------------------- numbers

TEST_F(PictureTest, NumberPictures) {
    // As the rows show, a leading '-', brackets or a trailing '-' place the sign, '$' or text
    // between '~' adds currency, '_' drops grouping and '0' or '*' sets the fill. A character
    // after the width is the grouping symbol, and the one before the places the decimal mark, with
    // '`' and '\'' meaning a comma and 'v' a point not shown. A result wider than the picture is
    // all '#': 999999.995 rounds to "1,000,000.00", 12 characters for 9.
    checkFormats({
        // Grouping and fill.
        {"@N9", 4550000, "4,550,000"},
        {"@N9", 5, "        5"},
        {"@N_9B", 4550000, "  4550000"},
        {"@N_9B", 0, "         "},
        {"@N09", 4550000, "004550000"},
        {"@N*9", 4550, "*****4550"},
        {"@N9_", 4550000, "4 550 000"},
        {"@N9.", 4550000, "4.550.000"},
        {"@N12.", 1234567, "   1.234.567"},
        {"@N15..2", 1234567.891, "   1.234.567.89"},
        {"@N15-.2", 1234567.891, "   1-234-567.89"},
        {"@N-9-", -4550000, "#########"}, // "-4-550-000" does not fit 9
        {"@N-10-", -4550000, "-4-550-000"},
        // Decimals.
        {"@N9.2", 4550.75, " 4,550.75"},
        {"@N_9.2B", 4550.75, "  4550.75"},
        {"@N_9`2", 4550.75, "  4550,75"},
        {"@N_9'2", 4550.75, "  4550,75"},
        {"@N9.`2", 4550.75, " 4.550,75"},
        {"@N9_`2", 4550.75, " 4 550,75"},
        {"@N9`2", 4550.75, " 4.550,75"}, // a decimal comma groups with periods
        {"@N9v2", 4550.75, "   455075"},
        {"@N9.2", 0.5, "     0.50"},
        {"@N9.2", 0, "     0.00"},
        // Signs.
        {"@N-9.2B", -2347.25, "-2,347.25"},
        {"@N-9.2B", 2347.25, " 2,347.25"},
        {"@N9.2-", -2347.25, "2,347.25-"},
        {"@N9.2-", 2347.25, "2,347.25 "},
        {"@N(10.2)", -2347.25, "(2,347.25)"},
        {"@N(10.2)", 2347.25, " 2,347.25 "},
        {"@N9.2", -2347.25, " 2,347.25"}, // no sign in the picture: none shown
        {"@N-06", -42, "-00042"},
        {"@N-_6", -42, "   -42"},
        {"@N-10.`2", -2347.25, " -2.347,25"},
        {"@N-10.", -1234567, "-1.234.567"},
        // Currency.
        {"@N$9.2B", 2347.25, "$2,347.25"},
        {"@N$9.2B", 0, "         "},
        {"@N$9.2", 5, "    $5.00"},
        {"@N$10.2-", -2347.25, "$2,347.25-"},
        {"@N$(11.2)", -2347.25, "$(2,347.25)"},
        {"@N$09.2", 5, "$00005.00"},
        {"@N12_`2~ F~", 15430.5, " 15 430,50 F"},
        {"@N~L. ~12`", 1430050, "L. 1.430.050"},
        // clang-format off
        {"@N~\xA3~12.2", 1240.5, "   \xA3" "1,240.50"},
        // clang-format on
        {"@N~kr~12`2", 1430.5, "  kr1.430,50"},
        {"@N12`2~ kr~", 1430.5, " 1.430,50 kr"},
        {"@N10~ EUR~", 1234, " 1,234 EUR"},
        {"@N~%~5.2", 1.5, "%1.50"},
        {"@n_7~ DU~", 120, " 120 DU"},
        // The suite's own forms.
        {"n_3", 5, "  5"},
        {"n_3", 105, "105"},
        {"n3", 5, "  5"},
        {"n3B", 0, "   "},
        {"@n2b", 0, "  "},
        {"@n2b", 7, " 7"},
        {"n06", 42, "000042"},
        {"n12", 1234567, "   1,234,567"},
        {"n8", 1234, "   1,234"},
        {"@n10.2", 1234.5, "  1,234.50"},
        {"@n9.2", 1234.5, " 1,234.50"},
        {"@N10.2", "1234.5", "  1,234.50"}, // a number given as text
        // Rounding: half away from zero on the decimal digits.
        {"@N9.2", 2.675, "     2.68"},
        {"@N9.2", 1.005, "     1.01"},
        {"@N9.2", 0.125, "     0.13"},
        {"@N9.2", 0.124999, "     0.12"},
        {"@N-9.2", -2.675, "    -2.68"},
        {"@N5", 2.5, "    3"},
        {"@N5", 0.4, "    0"},
        {"@N-5", -0.4, "    0"}, // rounds to zero: no sign
        {"@N-5B", -0.4, "     "},
        {"@N9.2", 999.995, " 1,000.00"},
        {"@N9.2", 999999.995, "#########"},
        // Overflow fills the width with "#".
        {"@N3", 1000, "###"},
        {"@N_3", 999, "999"},
        {"n_3", 1000, "###"},
        {"@N-3", -100, "###"},
        {"@N5.2", 100, "#####"},
        {"@N25", 1e15, "    1,000,000,000,000,000"},
        {"@N9", std::numeric_limits<double>::infinity(), "#########"},
        {"@N9", std::numeric_limits<double>::quiet_NaN(), "#########"},
        {"@N9", 1e300, "#########"},
    });
}

TEST_F(PictureTest, DeformatNumbers) {
    checkDeformats({
        {"@N9", "4,550,000", "4550000"},
        {"@N9", "        5", "5"},
        {"@N9.2", " 4,550.75", "4550.75"},
        {"@N9.2", "1234.5", "1234.5"},
        {"@N9.2", "-12.50", "-12.5"},
        {"@N9.2", "12.50-", "-12.5"},
        {"@N9.2", "(12.50)", "-12.5"},
        {"@N9.2", "+3", "3"},
        {"@N9.2", ".5", "0.5"},
        {"@N9.2", "0.00", "0"},
        {"@N9.2", "-0", "0"},
        {"@N9.2", "007", "7"},
        {"@N9.2", "", ""},
        {"@N9.2", "   ", ""},
        {"@N9.2", "abc", ""},
        {"@N9.2", "12a", ""},
        {"@N9.2", "1.2.3", ""},
        {"@N9.2", "--5", ""},
        {"@N9.2", "(5", ""},
        {"@N9.2", "5)", ""},
        {"@N9.2", "-", ""},
        {"@N9.2", "#########", ""},
        {"@N9.`2", "4.550,75", "4550.75"},
        {"@N9.`2", "4550,75", "4550.75"},
        {"@N_9`2", "4550,75", "4550.75"},
        {"@N_9`2", "4.550,75", "4550.75"},
        {"@N9_`2", "4 550,75", "4550.75"},
        {"@N12.", "1.234.567", "1234567"},
        {"@N15..2", "1.234.567.89", "1234567.89"}, // grouping and decimal both "."
        {"@N15..2", "1234567.89", "1234567.89"},
        {"@N15..2", "1.234", "1.234"},
        {"@N$10.2-", "$2,347.25-", "-2347.25"},
        {"@N$(11.2)", "$(2,347.25)", "-2347.25"},
        {"@N12_`2~ F~", " 15 430,50 F", "15430.5"},
        {"@N~L. ~12`", "L. 1.430.050", "1430050"},
        {"@n_7~ DU~", " 120 DU", "120"},
        {"@n_7~ DU~", "120", "120"},
        {"@N*9", "*****4550", "4550"},
        {"@N9v2", "455075", "4550.75"},
        {"@N9v2", "5", "0.05"},
        {"n_3", "  5", "5"},
        {"@N25", "12345678901234567890", "12345678901234567890"},
        {"@N9.2", "0.1234", "0.1234"},
    });
}

TEST_F(PictureTest, NumbersRoundTrip) {
    struct Case {
        const char* picture;
        // Decimal places of the picture, used only for the tolerance.
        int places;
    };
    const Case pictures[] = {{"@N-20", 0},    {"@N-20.2", 2},      {"@N-_20.2", 2}, {"@N-020.3", 3},
                             {"@N(20.2)", 2}, {"@N20.2-", 2},      {"@N-20.`2", 2}, {"@N-20_`2", 2},
                             {"@N$-20.2", 2}, {"@N-20.2~ DM~", 2}, {"@N-*20.1", 1}, {"@N-20v2", 2}};
    const double values[] = {0,      1,        -1,          0.5, -0.5, 12.34,
                             -12.34, 1234.567, -98765.4321, 1e9, -1e9, 0.005};
    for (const auto& [picture, places] : pictures) {
        // Half a unit of the last shown place plus a margin for binary error: 0.005 + 1e-9 for two
        // places.
        const double tolerance = 0.5 * std::pow(10.0, -places) + 1e-9;
        for (double v : values) {
            const std::string shown = FORMAT(v, picture);
            // Here each number picture fills its full width and every value fits in 20 characters,
            // so no '#' is expected.
            ASSERT_EQ(shown.size(), static_cast<std::size_t>(pictureWidth(picture))) << picture;
            ASSERT_EQ(shown.find('#'), std::string::npos) << picture << " " << v;
            // What comes back is the number as shown: rounded to the picture's places.
            const std::string back = DEFORMAT(shown, picture);
            // Reformatting the parsed value and parsing again must give the same text, so
            // DEFORMAT's result is already rounded to the picture's places; 0.005 under "@N-20.2"
            // shows as 0.01 and reads back as "0.01" both times.
            const std::string rounded = DEFORMAT(FORMAT(textToNumber(back), picture), picture);
            EXPECT_EQ(back, rounded) << picture << " \"" << shown << "\"";
            EXPECT_NEAR(textToNumber(back), v, tolerance) << picture << " \"" << shown << "\"";
        }
    }
}

// ------------------------------------------------------- strings, patterns, key-in, scientific

TEST_F(PictureTest, StringPictures) {
    // Strings are cut or blank-padded to the width, a number is shown by its text, and "@S0" gives
    // an empty string; DEFORMAT also cuts to the width but keeps trailing blanks.
    checkFormats({
        {"@S5", "abc", "abc  "},
        {"@S5", "abcdefg", "abcde"},
        {"@s1", "xyz", "x"},
        {"s3", "ab", "ab "},
        {"S40", "", std::string(40, ' ')},
        {"@S6", 12.5, "12.5  "},
        {"@S0", "abc", ""},
    });
    checkDeformats({
        {"@S5", "abc  ", "abc  "},
        {"@S5", "abcdefg", "abcde"},
        {"@s255", "text", "text"},
    });
}

TEST_F(PictureTest, PatternPictures) {
    // '#' positions take digits with leading zeros and '<' positions blanks instead; the sign is
    // dropped, 12.6 rounds to 013, and too many digits fill every position with '#'. The closing
    // 'P' may be left out, as "@P##" shows.
    checkFormats({
        {"@P###-####P", 5551234, "555-1234"},
        {"@P(###)###-####P", 6175551234.0, "(617)555-1234"},
        {"@P<#/##/##P", 10159, " 1/01/59"},
        {"@P<#/##/##P", 0, " 0/00/00"},
        {"@P<#/##/##PB", 0, "        "},
        {"@P###P", 12, "012"},
        {"@P###P", -12, "012"},
        {"@P###P", 12.6, "013"},
        {"@P###P", 1234, "###"},
        {"@p##p", 7, "07"},
        {"@P##", 5, "05"},
        {"@P<<#P", 5, "  5"},
        {"@P###-####P", "5551234", "555-1234"},
    });
    // The literals may be typed or left out, but a different character in their place, a non-digit
    // or an extra digit is rejected; digits come back without leading zeros.
    checkDeformats({
        {"@P###-####P", "555-1234", "5551234"},
        {"@P###-####P", "5551234", "5551234"},
        {"@P###-####P", "555-12a4", ""},
        {"@P###-####P", "555+1234", ""},
        {"@P###-####P", "555-12345", ""},
        {"@P(###)###-####P", "(617)555-1234", "6175551234"},
        {"@P<#/##/##P", " 1/01/59", "10159"},
        {"@P<#/##/##P", "", ""},
        {"@P###P", "012", "12"},
        {"@P##", "05", "5"},
    });
}

TEST_F(PictureTest, KeyInPictures) {
    // '^' raises a letter, '_' lowers it, '@' keeps it, '?' takes any character and '#' a digit; a
    // backslash makes the next character literal, and unfilled positions show as blanks.
    checkFormats({
        {"@K^^^-###K", "abc123", "ABC-123"},
        {"@K__@K", "ABC", "abC"},
        // clang-format off
        {"@K?" "?-?" "?K", "ab", "ab-  "}, // (split: no trigraph)
        // clang-format on
        {"@K\\##K", 5, "#5"},
        {"@K###-####K", 5551234, "555-1234"},
        {"@K|^^^K", "xy", "XY "},
    });
    // DEFORMAT drops the literals and rejects a character of the wrong kind, as "AB1-123" and
    // "ABC-12X" show.
    checkDeformats({
        {"@K^^^-###K", "ABC-123", "ABC123"},
        {"@K^^^-###K", "AB1-123", ""},
        {"@K^^^-###K", "ABC-12X", ""},
        {"@K^^^-###K", "AB -1  ", "AB 1"},
        {"@K\\##K", "#5", "5"},
        {"@K###-####K", "555-1234", "5551234"},
    });
}

TEST_F(PictureTest, ScientificPictures) {
    // The value is rounded to the given places before showing, so 12345.678 shows as 1.235e+04 and
    // reads back as 12350; '`' gives a decimal comma, B blanks zero and a width too small gives
    // '#'.
    checkFormats({
        {"@E12.3", 12345.678, "   1.235e+04"},
        {"@E12.3", -0.00012346, "  -1.235e-04"},
        {"@E12`3", 12345.678, "   1,235e+04"},
        {"@E9.2B", 0, "         "},
        {"@E5.2", 12345.678, "#####"},
    });
    checkDeformats({
        {"@E12.3", "   1.235e+04", "12350"},
        {"@E12`3", "1,235e+04", "12350"},
        {"@E12.3", "x", ""},
        {"@E12.3", "", ""},
    });
}

// ---------------------------------------------------------------- widths, kinds, bad pictures

TEST_F(PictureTest, Widths) {
    struct Case {
        const char* picture;
        int width;
    };
    // A date takes the width of its longest text: @D4 is 18 for "September 30, 2005" and @D18 29
    // for "Wednesday, September 30, 2005". Pictures that are empty, lack a width or name a layout
    // past 18 give 0.
    const Case cases[] = {
        {"@D1", 8},         {"@D2", 10},       {"@D3", 11},       {"@D4", 18},   {"@D5", 8},
        {"@D6", 10},        {"@D7", 9},        {"@D8", 11},       {"@D9", 8},    {"@D10", 10},
        {"@D11", 6},        {"@D12", 8},       {"@D13", 5},       {"@D14", 7},   {"@D15", 5},
        {"@D16", 7},        {"@D17", 10},      {"@D18", 29},      {"@D06.", 10}, {"@t18", 29},
        {"@T1", 5},         {"@T2", 4},        {"@T3", 7},        {"@T4", 8},    {"@T5", 6},
        {"@T6", 10},        {"@T7", 8},        {"@T8", 11},       {"t7", 8},     {"@N10.2", 10},
        {"n_3", 3},         {"@n_7~ DU~", 7},  {"@N$(11.2)", 11}, {"@S20", 20},  {"s255", 255},
        {"@P###-####P", 8}, {"@K^^^-###K", 7}, {"@E12.3", 12},    {"", 0},       {"@", 0},
        {"xyz", 0},         {"@N", 0},         {"@D19", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(pictureWidth(c.picture), c.width) << c.picture;
}

TEST_F(PictureTest, Kinds) {
    EXPECT_EQ(pictureType("@d6"), 'D');
    // "@t18" counts as a date picture although written with t, since it formats the long date.
    EXPECT_EQ(pictureType("@t18"), 'D');
    EXPECT_EQ(pictureType("t7"), 'T');
    EXPECT_EQ(pictureType("n_3"), 'N');
    EXPECT_EQ(pictureType("@E9.2"), 'E');
    EXPECT_EQ(pictureType("@s20"), 'S');
    EXPECT_EQ(pictureType("@P##P"), 'P');
    EXPECT_EQ(pictureType("@K##K"), 'K');
    // 0 marks a picture of no known kind.
    EXPECT_EQ(pictureType("@X5"), 0);
    EXPECT_EQ(pictureType(""), 0);
}

TEST_F(PictureTest, UnknownPicturesShowTheValueAsText) {
    // Missing or out-of-range numbers, trailing characters, an unclosed '~', a doubled B, and
    // widths of 0 or 999999.
    const char* bad[] = {"",    "@",    "@X12", "@N",      "@N.2",    "@N10.2@", "@D",
                         "@D0", "@D19", "@D6x", "@D6..",   "@T",      "@T9",     "@T1<",
                         "@S",  "@Sx",  "@E",   "@N~abc",  "@N10.2~", "@N0",     "@N999999",
                         "@P",  "@PP",  "@KK",  "@N10.2BB"};
    for (const char* picture : bad) {
        // FORMAT falls back to the value's own text, DEFORMAT returns its input with blanks kept,
        // and the width is 0.
        EXPECT_EQ(FORMAT(12.5, picture), "12.5") << picture;
        EXPECT_EQ(FORMAT("text", picture), "text") << picture;
        EXPECT_EQ(DEFORMAT(" text ", picture), " text ") << picture;
        EXPECT_EQ(pictureWidth(picture), 0) << picture;
    }
}

// Every picture the suite's windows and files use works, with and without "@", in either case.
TEST_F(PictureTest, EveryPictureOfTheSuite) {
    const char* pictures[] = {
        "@s255",    "@s1",         "@T3",      "@T1",    "@T6",   "@D2",    "@n10.2", "@s3",
        "@d6",      "@d14",        "@T4",      "@D4",    "@D16",  "@D13",   "@D1",    "@n_7~ DU~",
        "@T2",      "@T5",         "@S20",     "@D9",    "@D8",   "@D7",    "@D6",    "@D5",
        "@D3",      "@D15",        "@D14",     "@D10",   "@t18B", "@t18",   "@s64",   "@s60",
        "@s6",      "@s40",        "@s25",     "@s250",  "@s240", "@s20",   "@s19",   "@s10",
        "@n9.2",    "@n2b",        "@N~%~5.2", "@N99.2", "@N9.2", "@N10.2", "@N-10.", "@N-10.2",
        "@N$10.2",  "@D6B<",       "@D6<",     "@D6.",   "@D5.",  "@D17",   "@D11",   "@P##",
        "@T4.",     "@T1.",        "@D12",     "d12",    "t6",    "t7",     "n_3",    "n3",
        "n3B",      "s20",         "s64",      "n12",    "n06",   "s3",     "s25",    "d6",
        "s254",     "s255",        "s52",      "S40",    "s128",  "n8",     "s1",     "s60",
        "@N-10.`2", "@N$10.2~ DM~"};
    for (const char* picture : pictures) {
        ASSERT_NE(pictureType(picture), 0) << picture;
        const int width = pictureWidth(picture);
        ASSERT_GT(width, 0) << picture;
        Value value;
        std::string expected;
        // Each kind gets a value whose round trip is known: the first of a month survives layouts
        // without a day, 17:30 survives those without seconds, and 7 fits even "@n2b" and "@P##".
        switch (pictureType(picture)) {
        case 'D':
            value = DATE(2, 1, 2005);
            expected = num(DATE(2, 1, 2005)); // the first of a month: also for @D13-@D16
            break;
        case 'T':
            value = clockOf(17, 30, 0);
            expected = num(clockOf(17, 30, 0));
            break;
        case 'N':
            value = 7;
            expected = "7";
            break;
        case 'P':
            value = 7;
            expected = "7";
            break;
        default:
            value = "x";
            // Here the default case takes the string pictures, whose DEFORMAT keeps the padding,
            // so "x" in "@s20" comes back as "x" and 19 blanks.
            expected = std::string("x") + std::string(static_cast<std::size_t>(width - 1), ' ');
            break;
        }
        const std::string shown = FORMAT(value, picture);
        EXPECT_LE(shown.size(), static_cast<std::size_t>(width)) << picture;
        EXPECT_EQ(DEFORMAT(shown, picture), expected) << picture << " \"" << shown << "\"";
        // Upper case and without "@" give the same.
        std::string upper = "@" + std::string(picture[0] == '@' ? picture + 1 : picture);
        // Subtracting 32 turns an ASCII lower-case letter into its capital; only the type letter
        // after "@" is raised, so "@n_7~ DU~" becomes "@N_7~ DU~".
        if (upper[1] >= 'a' && upper[1] <= 'z') upper[1] = static_cast<char>(upper[1] - 32);
        EXPECT_EQ(FORMAT(value, upper), shown) << picture;
    }
}

// The "Files Processed" key of the project run: D12, a blank, T6.
TEST_F(PictureTest, FilesProcessedKey) {
    const std::string key =
        FORMAT(DATE(2, 1, 2005), "D12") + " " + FORMAT(clockOf(17, 30, 45), "T6");
    // "D12" gives eight digits and "T6" ten characters with a leading blank, 19 in all with the
    // separating blank.
    EXPECT_EQ(key, "20050201  5:30:45PM");
}

// ---------------------------------------------------------------- the environment

TEST_F(PictureTest, MonthNamesOfTheEnvironment) {
    // CLAMONTH sets the twelve full month names and CLAMON the short ones, comma separated.
    ASSERT_TRUE(LOCALE("CLAMONTH", "Januar,Februar,M\xE4rz,April,Mai,Juni,Juli,August,September,"
                                   "Oktober,November,Dezember"));
    ASSERT_TRUE(LOCALE("CLAMON", "Jan,Feb,M\xE4r,Apr,Mai,Jun,Jul,Aug,Sep,Okt,Nov,Dez"));
    const long mar5 = DATE(3, 5, 2005);
    // The day name in @D18 stays English; only the month names come from the environment.
    checkFormats({
        {"@D3", mar5, "M\xE4r  5,2005"},
        {"@D4", mar5, "M\xE4rz 5, 2005"},
        {"@D7", mar5, " 5 M\xE4r 05"},
        {"@D8.", DATE(10, 3, 2005), " 3.Okt.2005"},
        {"@D18", mar5, "Saturday, M\xE4rz 5, 2005"},
    });
    // DEFORMAT accepts the environment's short or full name in any case and rejects the English
    // "Oct" once other names are set.
    checkDeformats({
        {"@D4", "M\xE4rz 5, 2005", num(mar5)},
        {"@D4", "m\xC4RZ 5, 2005", num(mar5)}, // case through the code page
        {"@D8", "3 okt 2005", num(DATE(10, 3, 2005))},
        {"@D8", "3 Oktober 2005", num(DATE(10, 3, 2005))},
        {"@D8", "3 Oct 2005", ""}, // the English name is not the environment's
    });
    EXPECT_EQ(pictureWidth("@D4"), 18); // "September" and " dd, yyyy"
    // Names longer than the English ones widen the pictures.
    // clang-format off
    ASSERT_TRUE(LOCALE("CLAMON", "Janv.,F\xE9vr.,Mars,Avr.,Mai,Juin,Juil.,Ao\xFBt,Sept.,Oct.,Nov.,D\xE9" "c."));
    // clang-format on
    EXPECT_EQ(pictureWidth("@D3"), 13);
    // With five-character short names such as "Janv.", @D3 widens from 11 to 13, and @D8 shows the
    // dot that belongs to the name.
    EXPECT_EQ(FORMAT(DATE(2, 1, 2005), "@D8"), " 1 F\xE9vr. 2005");
    EXPECT_EQ(DEFORMAT(" 1 F\xE9vr. 2005", "@D8"), num(DATE(2, 1, 2005)));
    EXPECT_EQ(DEFORMAT("1 f\xC9VR 2005", "@D8"), num(DATE(2, 1, 2005)));
    // "WINDOWS" gives the English names back.
    ASSERT_TRUE(LOCALE("CLAMONTH", "WINDOWS"));
    EXPECT_EQ(FORMAT(mar5, "@D4"), "March 5, 2005");
}

TEST_F(PictureTest, AmPmOfTheEnvironment) {
    // CLAAMPM sets the morning and afternoon words, comma separated; they replace AM and PM in
    // @T3, @T6, @T7 and @T8 and are read back in any case, even by @T1.
    ASSERT_TRUE(LOCALE("CLAAMPM", "vorm.,nachm."));
    const long evening = clockOf(17, 30, 45);
    checkFormats({
        {"@T3", evening, " 5:30nachm."},
        {"@T6", clockOf(9, 5, 7), " 9:05:07vorm."},
        {"@T7", evening, "5:30 nachm."},
        {"@T8", evening, "5:30:45 nachm."},
    });
    checkDeformats({
        {"@T3", " 5:30nachm.", num(clockOf(17, 30, 0))},
        {"@T3", "5:30 NACHM.", num(clockOf(17, 30, 0))},
        {"@T6", "9:05:07 vorm.", num(clockOf(9, 5, 7))},
        {"@T1", "5:30 nachm.", num(clockOf(17, 30, 0))},
    });
    // Each width grows by the longer word: " 5:30" plus the six characters of "nachm." makes 11
    // instead of 7, and @T6 grows from 10 to 14.
    EXPECT_EQ(pictureWidth("@T3"), 11);
    EXPECT_EQ(pictureWidth("@T6"), 14);
    // "WINDOWS" puts AM and PM back.
    ASSERT_TRUE(LOCALE("CLAAMPM", "WINDOWS"));
    EXPECT_EQ(FORMAT(evening, "@T3"), " 5:30PM");
}

TEST_F(PictureTest, SystemFormatsOfTheLocaleLayer) {
    ASSERT_TRUE(LOCALE("CLAMONTH", "Januar,Februar,M\xE4rz,April,Mai,Juni,Juli,August,September,"
                                   "Oktober,November,Dezember"));
    // @D17, @D18, @T7 and @T8 follow these patterns instead of fixed layouts: dd gives two digits,
    // d no padding, MMMM the full month name from CLAMONTH, dddd the day name and HH a 24-hour
    // hour.
    SystemFormats german;
    german.shortDate = "dd.MM.yyyy";
    german.longDate = "dddd, d. MMMM yyyy";
    german.shortTime = "HH:mm";
    german.longTime = "HH:mm:ss";
    german.dayNames = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                       "Donnerstag", "Freitag", "Samstag"};
    german.dayShorts = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    setSystemFormats(german);
    const long feb1 = DATE(2, 1, 2005);
    checkFormats({
        {"@D17", feb1, "01.02.2005"},
        {"@D18", feb1, "Dienstag, 1. Februar 2005"},
        {"@T7", clockOf(9, 5, 7), "09:05"},
        {"@T8", clockOf(17, 30, 45), "17:30:45"},
    });
    checkDeformats({
        {"@D17", "01.02.2005", num(feb1)},
        {"@D17", "1.2.05", num(feb1)},
        {"@D18", "Dienstag, 1. Februar 2005", num(feb1)},
        {"@T7", "09:05", num(clockOf(9, 5, 0))},
    });
    // Each field counts at its longest: "Donnerstag" 10, ", " 2, the day 2, ". " 2, "September" 9,
    // a blank and the four-digit year.
    EXPECT_EQ(pictureWidth("@D18"), 10 + 2 + 2 + 2 + 9 + 1 + 4);
    // Quoted text, the era and the short forms.
    SystemFormats other;
    other.shortDate = "d 'de' MMM 'de' yy";
    // Three quotes in a row give a literal quote followed by quoted text, so "yyyy'''s'" shows
    // "2005's"; g shows nothing here.
    other.longDate = "yyyy'''s' M/d, g";
    // Single h, m and s drop the padding and t keeps only the first letter of the marker, so
    // 17:03:04 shows as "5:3:4 P".
    other.shortTime = "h:m:s t";
    setSystemFormats(other);
    EXPECT_EQ(FORMAT(feb1, "@D17"), "1 de Feb de 05");
    EXPECT_EQ(FORMAT(feb1, "@D18"), "2005's 2/1, ");
    EXPECT_EQ(FORMAT(clockOf(17, 3, 4), "@T7"), "5:3:4 P");
    EXPECT_EQ(DEFORMAT("1 de Feb de 05", "@D17"), num(feb1));
    // resetSystemFormats brings back the built-in patterns, under which @D17 is "2/1/2005" as in
    // DatePictures.
    resetSystemFormats();
    EXPECT_EQ(FORMAT(feb1, "@D17"), "2/1/2005");
}

} // namespace
