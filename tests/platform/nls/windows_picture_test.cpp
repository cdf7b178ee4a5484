/*
 * Checks windowsPictureFromIcu, which turns ICU date and time patterns into Windows-style
 * pictures, and the helpers that read such pictures back. parseWindowsPicture splits a picture
 * into runs of the given letters and literal text. pictureSeparator, dateOrder, timeClock and
 * timeLeadingZero each derive one setting from a finished picture.
 */
#include "platform/nls/windows_picture.h"

#include <gtest/gtest.h>

namespace vx::nls {
namespace {

TEST(WindowsPicture, FromIcuPatterns) {
    struct Case {
        const char* icu;
        IcuPatternKind kind;
        const char* windows;
    };
    // Each "y" widens to "yyyy", and so does "yy" in a short date, but "yy" stays in a long date.
    // Literal text and the blanks next to it become one quoted run. Direction marks are dropped.
    // Fields with no Windows letter (quarter, zone, fractions) vanish together with the blank
    // beside them, though the "." before "SSS" stays. An unterminated quote is closed at the end.
    const Case cases[] = {
        {"M/d/yy", IcuPatternKind::ShortDate, "M/d/yyyy"},
        {"dd.MM.y", IcuPatternKind::ShortDate, "dd.MM.yyyy"},
        {"y/MM/dd", IcuPatternKind::ShortDate, "yyyy/MM/dd"},
        {"d.M.yy.", IcuPatternKind::ShortDate, "d.M.yyyy."},
        {"\u200Fd\u200F/\u200FM\u200F/y", IcuPatternKind::ShortDate, "d/M/yyyy"},
        {"EEEE, MMMM d, y", IcuPatternKind::LongDate, "dddd, MMMM d, yyyy"},
        {"EEEE, d 'de' MMMM 'de' y", IcuPatternKind::LongDate, "dddd, d' de 'MMMM' de 'yyyy"},
        {"EEEE, d MMMM y '\u0433'.", IcuPatternKind::LongDate, "dddd, d MMMM yyyy' \u0433.'"},
        {"y\u5E74M\u6708d\u65E5EEEE", IcuPatternKind::LongDate,
         "yyyy'\u5E74'M'\u6708'd'\u65E5'dddd"},
        {"EEE d MMM yy", IcuPatternKind::LongDate, "ddd d MMM yy"},
        {"cccc d LLLL y G", IcuPatternKind::LongDate, "dddd d MMMM yyyy gg"},
        {"QQQ y", IcuPatternKind::LongDate, "yyyy"},
        {"d 'o''clock'", IcuPatternKind::LongDate, "d' o''clock'"},
        {"h:mm:ss\u202Fa", IcuPatternKind::Time, "h:mm:ss tt"},
        {"HH:mm:ss", IcuPatternKind::Time, "HH:mm:ss"},
        {"Bh:mm:ss", IcuPatternKind::Time, "tth:mm:ss"},
        {"K:mm a", IcuPatternKind::Time, "h:mm tt"},
        {"kk:mm", IcuPatternKind::Time, "HH:mm"},
        {"HH:mm:ss zzzz", IcuPatternKind::Time, "HH:mm:ss"},
        {"HH:mm:ss.SSS", IcuPatternKind::Time, "HH:mm:ss."},
        {"", IcuPatternKind::Time, ""},
        {"'unterminated", IcuPatternKind::Time, "'unterminated'"},
    };
    for (const Case& c : cases) EXPECT_EQ(windowsPictureFromIcu(c.icu, c.kind), c.windows) << c.icu;
}

TEST(WindowsPicture, ParsesQuotesAndRuns) {
    // The letter set "dMyg" decides which letters form runs; all other characters are literal.
    // "''" outside a quote becomes one literal quote. The final "'y" opens a quote that is never
    // closed, so that "y" is text.
    auto tokens = parseWindowsPicture("dddd, d' de 'MMMM''yy'y", "dMyg");
    ASSERT_EQ(tokens.size(), 8u);
    EXPECT_EQ(tokens[0].letter, 'd');
    EXPECT_EQ(tokens[0].count, 4);
    EXPECT_EQ(tokens[1].literal, ", ");
    EXPECT_EQ(tokens[2].count, 1);
    EXPECT_EQ(tokens[3].literal, " de ");
    EXPECT_EQ(tokens[4].letter, 'M');
    EXPECT_EQ(tokens[4].count, 4);
    EXPECT_EQ(tokens[5].literal, "'");
    EXPECT_EQ(tokens[6].letter, 'y');
    EXPECT_EQ(tokens[6].count, 2);
    EXPECT_EQ(tokens[7].literal, "y"); // quoted to the end
    // An unterminated quote runs to the end; the letters inside it stay text.
    tokens = parseWindowsPicture("d 'day", "dMyg");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1].literal, " day");
}

TEST(WindowsPicture, WhatTheDerivedItemsRead) {
    // The separator is the literal text between fields. In "tt h:mm:ss" the blank after the marker
    // is not taken; ":" is. Pictures with no literal between fields give "".
    EXPECT_EQ(pictureSeparator("M/d/yyyy", "dMyg"), "/");
    EXPECT_EQ(pictureSeparator("yyyy. MM. dd.", "dMyg"), ". ");
    EXPECT_EQ(pictureSeparator("HH:mm:ss", "hHmst"), ":");
    EXPECT_EQ(pictureSeparator("dd", "dMyg"), "");
    EXPECT_EQ(pictureSeparator("tt h:mm:ss", "hHmst"), ":");
    EXPECT_EQ(pictureSeparator("dddd, MMMM d, yyyy", "dMyg"), ", ");
    EXPECT_EQ(pictureSeparator("HHmm", "hHmst"), "");
    // dateOrder gives 0 when the month comes first, 1 when the day comes first and 2 when the year
    // comes first.
    EXPECT_EQ(dateOrder("M/d/yyyy"), 0);
    EXPECT_EQ(dateOrder("dd.MM.yyyy"), 1);
    EXPECT_EQ(dateOrder("yyyy/MM/dd"), 2);
    EXPECT_EQ(dateOrder("dddd, MMMM d, yyyy"), 0); // the day name is not the day
    EXPECT_EQ(dateOrder("dddd d MMMM yyyy"), 1);
    EXPECT_EQ(timeClock("h:mm:ss tt"), 0);
    EXPECT_EQ(timeClock("HH:mm:ss"), 1);
    EXPECT_EQ(timeLeadingZero("H:mm:ss"), 0);
    EXPECT_EQ(timeLeadingZero("hh:mm tt"), 1);
}

} // namespace
} // namespace vx::nls
