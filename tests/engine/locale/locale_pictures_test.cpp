// Locale pictures: @D, @T and @N pictures turned into those of a locale, and dates and times
// written as text. The pictures must show values through FORMAT as the locale writes them.
#include "engine/locale/picture_locale.h"

#include <gtest/gtest.h>

#include "platform/rtl/codepage.h"
#include "platform/rtl/date.h"
#include "platform/rtl/picture.h"
#include "platform/rtl/system.h"

namespace vx::engine {
namespace {

// A locale object holding a record made to measure (from 0409's, with fields changed).
class PictureTest : public ::testing::Test {
protected:
    // Each call restarts from the 0409 record, overrides the date order, the separators and the
    // clock, and installs the result with SETNLSGROUP. The short date is fixed, so cases differ
    // only in the fields passed in.
    VXPICCT& locale(BYTE idate, char sdate, char stime, BYTE itime) {
        EXPECT_EQ(p.INIT(0x0409, 0, 0), 1);
        NLSGT g = p.IG;
        g.IDATE = idate;
        g.SDATE = std::string(1, sdate);
        g.STIME = std::string(1, stime);
        g.ITIME = itime;
        g.SSHORTDATE = "dd.MM.yy";
        p.SETNLSGROUP(g);
        return p;
    }
    // Like locale(), this restarts from 0409 and then replaces the decimal and thousand marks and
    // the negative currency format.
    void numbers(char decimal, char thousand, BYTE negCurrency) {
        EXPECT_EQ(p.INIT(0x0409, 0, 0), 1);
        NLSGT g = p.IG;
        g.SDECIMAL = std::string(1, decimal);
        g.STHOUSAND = std::string(1, thousand);
        g.INEGCURRENCY = negCurrency;
        p.SETNLSGROUP(g);
    }
    VXPICCT p;
};

TEST(LocalePictures, TenLocales) {
    struct Case {
        ULONG lcid;
        const char* d1;
        const char* d2;
        const char* d4;
        const char* d14;
        const char* t1;
        const char* t6;
        const char* number;      // @N-12.2
        const char* money;       // @N$12.2
        const char* shownDate;   // 1 Feb 2005 through the @D2 picture made
        const char* shownNumber; // -1234.5 through the @N-12.2 picture made
    };
    // US tokens stay as they are. Day-first locales map @D1/@D2 to @D5/@D6, and year-first Japan
    // maps them to @D9/@D10. A separator other than '/' is appended, as in "@D5." or "@D5-". In @N
    // pictures the thousand mark follows the width ('.' for a period, '_' for a blank, nothing for
    // the comma), and '`' before the places marks a decimal comma, as the FORMAT columns show.
    const Case cases[] = {
        {0x0409, "@D1", "@D2", "@D4", "@d14", "@T3", "@T6", "@N-12.2", "@N$12.2", " 2/01/2005",
         "   -1,234.50"},
        {0x0809, "@D5", "@D6", "@D8", "@d14", "@T1", "@T4", "@N-12.2", "@N~£~12.2", " 1/02/2005",
         "   -1,234.50"},
        {0x0407, "@D5.", "@D6.", "@D8", "@d14.", "@T1", "@T4", "@N-12.`2", "@N12.`2~ €~",
         " 1.02.2005", "   -1.234,50"},
        {0x040C, "@D5", "@D6", "@D8", "@d14", "@T1", "@T4", "@N-12_`2", "@N12_`2~ €~", " 1/02/2005",
         "   -1 234,50"},
        {0x0C0A, "@D5", "@D6", "@D8", "@d14", "@T1", "@T4", "@N-12.`2", "@N12.`2~ €~", " 1/02/2005",
         "   -1.234,50"},
        {0x0410, "@D5", "@D6", "@D8", "@d14", "@T1", "@T4", "@N-12.`2", "@N12.`2~ €~", " 1/02/2005",
         "   -1.234,50"},
        {0x0413, "@D5-", "@D6-", "@D8", "@d14-", "@T1", "@T4", "@N-12.`2", "@N~€ ~12.`2",
         " 1-02-2005", "   -1.234,50"},
        {0x0416, "@D5", "@D6", "@D8", "@d14", "@T1", "@T4", "@N-12.`2", "@N~R$ ~12.`2",
         " 1/02/2005", "   -1.234,50"},
        {0x0411, "@D9", "@D10", "@D4", "@D16", "@T1", "@T4", "@N-12.2", nullptr, "2005/02/01",
         "   -1,234.50"},
        {0x0419, "@D5.", "@D6.", "@D8", "@d14.", "@T1", "@T4", "@N-12_`2", nullptr, " 1.02.2005",
         "   -1 234,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lcid));
        VXPICCT p;
        ASSERT_EQ(p.INIT(c.lcid, 0, 0), 1);
        EXPECT_EQ(p.TRANSLATEPICTURE("@D1"), c.d1);
        EXPECT_EQ(p.TRANSLATEPICTURE("@D2"), c.d2);
        EXPECT_EQ(p.TRANSLATEPICTURE("@D4"), c.d4);
        EXPECT_EQ(p.TRANSLATEPICTURE("@D14"), c.d14);
        EXPECT_EQ(p.TRANSLATEPICTURE("@T1"), c.t1);
        EXPECT_EQ(p.TRANSLATEPICTURE("@T6"), c.t6);
        EXPECT_EQ(p.TRANSLATEPICTURE("@N-12.2"), c.number);
        // The money pictures of Japan and Russia are not compared, because their symbols do not
        // appear in the code page.
        if (c.money) {
            EXPECT_EQ(rtl::codePage().toUtf8(p.TRANSLATEPICTURE("@N$12.2")), c.money);
        }
        EXPECT_EQ(p.LASTERRORCODE, 0);
        // The test builds the picture and then shows a value through it, so both the token and its
        // meaning are checked. An example is " 1.02.2005" for the German "@D6.".
        EXPECT_EQ(rtl::FORMAT(rtl::DATE(2, 1, 2005), p.TRANSLATEPICTURE("@D2")), c.shownDate);
        // -1234.5 fills the 12 columns as the locale writes it, for example "   -1.234,50" for
        // "@N-12.`2".
        EXPECT_EQ(rtl::FORMAT(-1234.5, p.TRANSLATEPICTURE("@N-12.2")), c.shownNumber);
    }
}

TEST(LocalePictures, LongDateOfAKnownDay) {
    struct Case {
        ULONG lcid;
        const char* text; // Tuesday 1 February 2005 in the locale's long date
    };
    const Case cases[] = {
        {0x0409, "Tuesday, February 1, 2005"},    {0x0809, "Tuesday, 1 February 2005"},
        {0x0407, "Dienstag, 1. Februar 2005"},    {0x040C, "mardi 1 février 2005"},
        {0x0C0A, "martes, 1 de febrero de 2005"}, {0x0410, "martedì 1 febbraio 2005"},
        {0x0413, "dinsdag 1 februari 2005"},      {0x0416, "terça-feira, 1 de fevereiro de 2005"},
    };
    const long feb1 = rtl::DATE(2, 1, 2005);
    for (const Case& c : cases) {
        VXPICCT p;
        ASSERT_EQ(p.INIT(c.lcid, 0, 0), 1);
        // GETLONGDATE returns text in the code page, so it is converted before it is compared with
        // the UTF-8 literals.
        EXPECT_EQ(rtl::codePage().toUtf8(p.GETLONGDATE(feb1)), c.text) << c.lcid;
        EXPECT_EQ(p.LASTERRORCODE, 0);
    }
    VXPICCT p;
    ASSERT_EQ(p.INIT(0x0416, 0, 0), 1);
    // Longer than 30 characters, and not cut.
    const std::string longest =
        p.GETLONGDATE(rtl::DATE(9, 28, 2005), "dddd, dd 'de' MMMM 'de' yyyy dddd");
    EXPECT_EQ(rtl::codePage().toUtf8(longest), "quarta-feira, 28 de setembro de 2005 quarta-feira");
    EXPECT_EQ(p.GETLONGDATE(feb1, "yyyy-MM-dd"), "2005-02-01");

    // A date value of 3 is out of range and gives "" with LOCERR_DATERANGE, as does kLastDate + 1.
    // kLastDate itself is accepted, so the upper bound is inclusive.
    EXPECT_EQ(p.GETLONGDATE(3), "");
    EXPECT_EQ(p.LASTERRORCODE, LOCERR_DATERANGE);
    EXPECT_EQ(p.GETLONGDATE(rtl::kLastDate + 1), "");
    EXPECT_EQ(p.LASTERRORCODE, LOCERR_DATERANGE);
    EXPECT_NE(p.GETLONGDATE(rtl::kLastDate), "");

    VXPICCT never;
    // Without a record, the default long date cannot be built and the error is
    // LOCERR_NOTINITIALIZED.
    EXPECT_EQ(never.GETLONGDATE(feb1), "");
    EXPECT_EQ(never.LASTERRORCODE, LOCERR_NOTINITIALIZED);
    // A format string is enough without a record, and the successful call sets LASTERRORCODE back
    // to 0.
    EXPECT_EQ(never.GETLONGDATE(feb1, "d MMM yyyy"), "1 Feb 2005"); // a format needs no data
    EXPECT_EQ(never.LASTERRORCODE, 0);
}

TEST_F(PictureTest, DatePictures) {
    struct Case {
        BYTE idate;
        char sdate;
        const char* token;
        std::optional<ULONG> flags;
        const char* result;
    };
    // Without PIC_TWODIGITYEAR, the result uses the four-digit form of the target family. A bare
    // token gets its '@'. The separator ',' becomes '`', a blank becomes '_', and 'x' is dropped.
    // An out-of-range order such as 7 is treated like 0. '<' and '>5' are kept after the
    // separator, 'B' is moved after '<' and a lower-case 'b' is upper-cased. PIC_DAYNAME turns @D8
    // into @t18. Tokens with no locale form (@D0, @D11, @D17, a bare @D) only gain B.
    const Case cases[] = {
        {1, '.', "@D2", {}, "@D6."}, // the token's four-digit year wins
        {1, '.', "@D1", {}, "@D5."},
        {1, '.', "D6", {}, "@D6."},
        {1, '.', "@D2", PIC_TWODIGITYEAR, "@D5."},
        {0, '/', "@D6", {}, "@D2"},
        {0, '/', "@D5", {}, "@D1"},
        {0, '/', "@D13", {}, "@D13"},
        {1, '/', "@D13", {}, "@D13"},
        {1, '-', "@D15", {}, "@D13-"},
        {2, '-', "@D14", {}, "@D16-"},
        {2, '/', "@D13", {}, "@D15"},
        {2, ',', "@D6", {}, "@D10`"},
        {2, ' ', "@D6", {}, "@D10_"},
        {2, 'x', "@D6", {}, "@D10"},
        {7, '.', "@D6", {}, "@D2."},
        {1, '.', "@D6<", {}, "@D6.<"},
        {1, '.', "@D6B<", {}, "@D6.<B"},
        {1, '.', "@D6<B", {}, "@D6.<B"},
        {1, '.', "@D6b", {}, "@D6.B"},
        {1, '.', "@D6>5", {}, "@D6.>5"},
        {1, '.', "@D2", PIC_BLANKWHENZERO, "@D6.B"},
        {0, '/', "@D3", {}, "@D3"},
        {0, '/', "@D8", {}, "@D3"},
        {0, '/', "@D4", {}, "@D4"},
        {1, '.', "@D3", {}, "@D8"},
        {1, '.', "@D7", {}, "@D7"},
        {1, '.', "@D4", PIC_TWODIGITYEAR, "@D7"},
        {2, '.', "@D7", {}, "@D4"},
        {1, '.', "@D8", PIC_DAYNAME, "@t18"},
        {1, '.', "@D8B", PIC_ABBREVDAYNAME, "@t18B"},
        {1, '.', "@D11", {}, "@D11"},
        {1, '.', "@D17", {}, "@D17"},
        {1, '.', "@D0", {}, "@D0"},
        {1, '.', "@D", {}, "@D"},
        {1, '.', "@D11", PIC_BLANKWHENZERO, "@D11B"},
        {1, '.', "@D17", PIC_BLANKWHENZERO, "@D17B"},
    };
    for (const Case& c : cases) {
        // Every case rebuilds the record with ':' as the time separator and the 24-hour clock, so
        // that only the date fields vary.
        locale(c.idate, c.sdate, ':', 1);
        EXPECT_EQ(p.TRANSLATEPICTURE(c.token, c.flags), c.result)
            << c.token << " idate " << int(c.idate) << " sep " << c.sdate;
    }
}

TEST_F(PictureTest, OtherTokensComeBackWithTheirAt) {
    locale(1, '.', ':', 1);
    // Tokens other than @D, @T and @N come back unchanged. A bare one gets its '@', and
    // PIC_BLANKWHENZERO appends B.
    EXPECT_EQ(p.TRANSLATEPICTURE("@S20"), "@S20");
    EXPECT_EQ(p.TRANSLATEPICTURE("@P##"), "@P##");
    EXPECT_EQ(p.TRANSLATEPICTURE("S20"), "@S20");
    EXPECT_EQ(p.TRANSLATEPICTURE("@S20", PIC_BLANKWHENZERO), "@S20B");
    EXPECT_EQ(p.TRANSLATEPICTURE("@P##", PIC_BLANKWHENZERO), "@P##B");
    EXPECT_EQ(p.TRANSLATEPICTURE(""), "");

    VXPICCT never;
    // On an object that was never initialised, trailing blanks are dropped and '@' is added, while
    // the lower-case d is kept. The call also sets LOCERR_NOTINITIALIZED.
    EXPECT_EQ(never.TRANSLATEPICTURE("d6  "), "@d6");
    EXPECT_EQ(never.LASTERRORCODE, LOCERR_NOTINITIALIZED);
    EXPECT_EQ(never.TRANSLATEPICTURE("@N12.2"), "@N12.2");
}

TEST_F(PictureTest, TimePictures) {
    struct Case {
        char stime;
        BYTE itime;
        const char* token;
        std::optional<ULONG> flags;
        const char* result;
    };
    // With ITIME 1 the tokens are @T1/@T4, and with ITIME 0 they are @T3/@T6. PIC_SECONDS and
    // PIC_HUNDREDTHS both raise @T1 to the @T4 form. A separator other than ':' is appended, with
    // ',' written as '`' and a blank as '_'. The unknown 'x' leads to @T2/@T5 on the 24-hour clock
    // and to @T6 on the 12-hour one. Lower-case t and b are upper-cased.
    const Case cases[] = {
        {'.', 1, "@T3", {}, "@T1."},
        {'.', 1, "@T6", {}, "@T4."},
        {':', 0, "@T1", {}, "@T3"},
        {':', 0, "@T4", {}, "@T6"},
        {':', 1, "@T3", {}, "@T1"},
        {':', 1, "@T6", {}, "@T4"},
        {'x', 1, "@T1", {}, "@T2"},
        {'x', 1, "@T4", {}, "@T5"},
        {'x', 0, "@T4", {}, "@T6"},
        {',', 1, "@T1", {}, "@T1`"},
        {' ', 0, "@T1", {}, "@T3_"},
        {'-', 1, "@T1", PIC_SECONDS, "@T4-"},
        {':', 1, "@T1", PIC_HUNDREDTHS, "@T4"},
        {':', 1, "@t2", {}, "@T2"},
        {':', 1, "@t5b", {}, "@T5B"},
        {':', 1, "@T7", {}, "@T7"},
        {':', 1, "@T8", {}, "@T8"},
        {':', 1, "@T1B", {}, "@T1B"},
    };
    for (const Case& c : cases) {
        // The date fields are the same for every case, so only the time separator and the clock
        // vary.
        locale(1, '.', c.stime, c.itime);
        EXPECT_EQ(p.TRANSLATEPICTURE(c.token, c.flags), c.result)
            << c.token << " sep " << c.stime << " clock " << int(c.itime);
    }
}

TEST_F(PictureTest, NumberPictures) {
    struct Case {
        char decimal;
        char thousand;
        BYTE negCurrency;
        const char* token;
        std::optional<ULONG> flags;
        const char* result;
    };
    // With a comma as the decimal mark, '.' is inserted as the thousand marker and '`' before the
    // places. A trailing sign on "@N10.2-" moves to the front when INEGCURRENCY is 8. With a
    // period decimal and comma thousands, the token is unchanged. Blank and '"' thousand marks
    // both become '_', and an apostrophe becomes nothing. B and ~text~ parts are kept.
    const Case cases[] = {
        {',', '.', 8, "@N-10.2", {}, "@N-10.`2"},
        {',', '.', 8, "@N10.2", {}, "@N10.`2"},
        {',', '.', 8, "@N10.2-", {}, "@N-10.`2"}, // format 2: before
        {',', '.', 3, "@N(10.2)", {}, "@N(10.`2)"},
        {',', '.', 3, "@N10.2", 0u, "@N10.`2"},
        {',', '.', 3, "@N10.2", PIC_LEADINGMINUS, "@N10.`2"}, // given flags: the token's sign
        {'.', ',', 3, "@N10.2", {}, "@N10.2"},
        {'.', ',', 1, "@N_10.2", {}, "@N_10.2"},
        {'.', ',', 1, "@N010", {}, "@N010"},
        {'.', ' ', 1, "@N12", {}, "@N12_"},
        {'.', '"', 1, "@N12", {}, "@N12_"},
        {'.', '\'', 1, "@N12", {}, "@N12"},
        {'.', '.', 1, "@N12", PIC_NOTHOUSANDS, "@N_12"},
        {'.', ',', 1, "@N12.2B", {}, "@N12.2B"},
        {'.', ',', 1, "@N12.2", PIC_BLANKWHENZERO, "@N12.2B"},
        {'.', ',', 1, "@N~%~5.2", {}, "@N~%~5.2"},
        {'.', ',', 1, "@N5.2~ %~", {}, "@N5.2~ %~"},
        {'.', ',', 1, "@N5.2~ %~B", {}, "@N5.2~ %~B"},
        {'.', ',', 1, "@N99.2", {}, "@N99.2"}, // too many places: unchanged
    };
    for (const Case& c : cases) {
        // Each case restarts the record, so no earlier case's marks carry over.
        numbers(c.decimal, c.thousand, c.negCurrency);
        EXPECT_EQ(p.TRANSLATEPICTURE(c.token, c.flags), c.result) << c.token;
    }
}

TEST_F(PictureTest, CurrencyPictures) {
    struct Case {
        const char* symbol;
        BYTE position;
        const char* source;
        const char* token;
        ULONG flags;
        const char* result;
    };
    // ICURRENCY 0 puts the symbol before the digits with no blank, 1 after with no blank, 2 before
    // with a blank and 3 after with a blank. A '$' in position 0 stays '$'. Once a source currency
    // is set, only a matching "~USD~" is replaced, and a bare '$' is dropped. PIC_NOCURRENCYSYMBOL
    // drops both the symbol and its blank.
    const Case cases[] = {
        {"DM", 3, "", "@N$10.2", 0, "@N10.2~ DM~"},
        {"DM", 1, "", "@N$10.2", 0, "@N10.2~DM~"},
        {"DM", 0, "", "@N$10.2", 0, "@N~DM~10.2"},
        {"DM", 2, "", "@N$10.2", 0, "@N~DM ~10.2"},
        {"$", 0, "", "@N$10.2", 0, "@N$10.2"},
        {"$", 2, "", "@N$10.2", 0, "@N~$ ~10.2"},
        {"DM", 3, "", "@N~$~10.2", 0, "@N10.2~ DM~"},
        {"DM", 3, "USD", "@N$10.2", 0, "@N10.2"}, // not the source symbol
        {"DM", 3, "USD", "@N~USD~10.2", 0, "@N10.2~ DM~"},
        {"DM", 3, "", "@N$10.2", PIC_NOCURRENCYSYMBOL, "@N10.2"}, // no symbol, no blank
        {"DM", 0, "", "@N$10.2", PIC_NOCURRENCYSYMBOL, "@N10.2"},
        {"DM", 3, "", "@N$10.2", PIC_CURRENCYDIGITS, "@N10.1~ DM~"},
        {"DM", 3, "", "@N$10.4", 0, "@N10.1~ DM~"}, // at most the currency digits
        {"DM", 3, "", "@N$10", 0, "@N10~ DM~"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(p.INIT(0x0409, 0, 0), 1);
        NLSGT g = p.IG;
        g.SCURRENCY = c.symbol;
        g.ICURRENCY = c.position;
        // The currency places are set to 1 only for the cases that test the cap, so "@N$10.4" is
        // cut to "@N10.1~ DM~". Every other case has 2.
        g.ICURRDIGITS = std::string_view(c.token).find(".4") != std::string_view::npos ||
                                (c.flags & PIC_CURRENCYDIGITS)
                            ? 1
                            : 2;
        g.SOURCECURRENCY = c.source;
        p.SETNLSGROUP(g);
        EXPECT_EQ(
            p.TRANSLATEPICTURE(c.token, c.flags ? std::optional<ULONG>(c.flags) : std::nullopt),
            c.result)
            << c.token << " " << c.symbol << " " << int(c.position);
    }
}

TEST_F(PictureTest, NumberBuilder) {
    numbers(',', '.', 8);
    // The arguments are width, places, fill and flags. With 0 places the picture still ends with
    // the decimal mark.
    EXPECT_EQ(p.GETNUMBERPIC(9, 0, std::nullopt, PIC_NOSIGN), "@N9.");
    EXPECT_EQ(p.GETNUMBERPIC(9, std::nullopt, std::nullopt, PIC_NOSIGN), "@N9.`2"); // IDIGITS
    EXPECT_EQ(p.GETNUMBERPIC(9, 2, "x", PIC_NOSIGN), "@N9.`2"); // not a fill: dropped
    // A '*' fill comes before the width, and in that case no '.' thousand marker is written.
    EXPECT_EQ(p.GETNUMBERPIC(9, 2, "*", PIC_NOSIGN), "@N*9`2");
    // When no width is given, the width is 15.
    EXPECT_EQ(p.GETNUMBERPIC(std::nullopt, 2, std::nullopt, PIC_NOSIGN), "@N15.`2");
    EXPECT_EQ(p.GETNUMBERPIC(9, 2, std::nullopt, PIC_PARENTHESES), "@N(9.`2)");
    // With no sign flag, INEGCURRENCY 8 gives a leading minus.
    EXPECT_EQ(p.GETNUMBERPIC(9, 2, std::nullopt, 0), "@N-9.`2"); // INEGCURRENCY 8
    // What the pictures made show.
    EXPECT_EQ(rtl::FORMAT(1234567, p.GETNUMBERPIC(12, 0, std::nullopt, PIC_NOSIGN)),
              "   1.234.567");
    EXPECT_EQ(rtl::FORMAT(-0.5, p.GETNUMBERPIC(8, 2, std::nullopt, PIC_PARENTHESES)), "  (0,50)");
}

TEST_F(PictureTest, TooManyPlacesIsShownOnce) {
    std::vector<rtl::MessageRequest> shown;
    // The handler stores every request it receives and returns 1, so the messages are recorded and
    // none is shown.
    rtl::setMessageDisplay({[&](const rtl::MessageRequest& r) {
                                shown.push_back(r);
                                return 1;
                            },
                            {}});
    numbers('.', ',', 1);
    EXPECT_EQ(p.TRANSLATEPICTURE("@N99.2"), "@N99.2");
    // A width of 33 is refused, with an empty result and a message. A width of 32 is accepted
    // without one.
    EXPECT_EQ(p.GETNUMBERPIC(33, 2), "");
    EXPECT_EQ(p.GETNUMBERPIC(32, 2, std::nullopt, PIC_NOSIGN), "@N32.2");
    // The handler is removed before the asserts, so a failed check cannot leave it in place for
    // other tests.
    rtl::setMessageDisplay({});
    // There is one message for each refusal: the 99 places and the width of 33.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Too many places (99) specified.");
    EXPECT_EQ(shown[0].caption.value_or(""), "Error Message");
    EXPECT_EQ(shown[0].icon.value_or(""), rtl::ICON_ASTERISK);
}

TEST_F(PictureTest, TimesAsText) {
    // Times count hundredths of a second from midnight, plus one: 17 * 360000 + 30 * 6000 + 1 =
    // 6,660,001 for 17:30:00.00.
    const long t1730 = 17 * 360000 + 30 * 6000 + 1;
    const long t0910 = 9 * 360000 + 10 * 6000 + 45 * 100 + 7 + 1; // 09:10:45.07
    // This sets a 12-hour clock with lower-case am/pm markers and no leading hour zero.
    locale(0, '/', ':', 0);
    NLSGT g = p.IG;
    g.S1159 = "am";
    g.S2359 = "pm";
    g.ITLZERO = 0;
    p.SETNLSGROUP(g);
    EXPECT_EQ(p.GETTIME(t1730, 0), "5:30pm");
    // Seconds are written only with PIC_SECONDS, and hundredths with PIC_HUNDREDTHS. PIC_HOURZERO
    // pads the hour even though ITLZERO is 0.
    EXPECT_EQ(p.GETTIME(t0910, PIC_SECONDS), "9:10:45am");
    EXPECT_EQ(p.GETTIME(t0910, PIC_HUNDREDTHS), "9:10:45.07am");
    EXPECT_EQ(p.GETTIME(t0910, PIC_HUNDREDTHS | PIC_HOURZERO), "09:10:45.07am");

    locale(1, '.', '.', 1);
    g = p.IG;
    g.SDECIMAL = ",";
    g.ITLZERO = 1;
    p.SETNLSGROUP(g);
    EXPECT_EQ(p.GETTIME(t1730, 0), "17.30");
    EXPECT_EQ(p.GETTIME(t0910, 0), "09.10");
    // Hundredths follow SDECIMAL, not the time separator, which gives "09.10.45,07". ITLZERO 1
    // pads the hour to 09.
    EXPECT_EQ(p.GETTIME(t0910, PIC_HUNDREDTHS), "09.10.45,07");
}

// The builders reach each other through the operation slots.
class TwentyFourHours : public VXPICCT {
public:
    // Whatever the flags are, the override always returns the 24-hour picture with seconds.
    std::string GETTIMEPIC(ULONG) override { return "@T4"; }
};

// TRANSLATEPICTURE and GETTIME obtain the time picture through the overridable GETTIMEPIC. With
// the override, the US "@T3" becomes "@T4", and 17:30 is shown as 24-hour time with seconds.
TEST(LocalePictures, OverridesAreUsedByTheOtherOperations) {
    TwentyFourHours p;
    ASSERT_EQ(p.INIT(0x0409, 0, 0), 1);
    EXPECT_EQ(p.TRANSLATEPICTURE("@T3"), "@T4");
    EXPECT_EQ(p.GETTIME(17 * 360000 + 30 * 6000 + 1, 0), "17:30:00");
}

TEST(LocalePictures, IsLocalePicture) {
    VXPICCT p;
    // Only tokens that start with '@' followed by D, T or N in either case count as locale
    // pictures, and a null object always gives 0. The object does not need to be initialised.
    EXPECT_EQ(isLocalePicture(&p, "@D6"), 1);
    EXPECT_EQ(isLocalePicture(&p, "@t1"), 1);
    EXPECT_EQ(isLocalePicture(&p, "@n12.2"), 1);
    EXPECT_EQ(isLocalePicture(&p, "@S20"), 0);
    EXPECT_EQ(isLocalePicture(&p, "D6"), 0);
    EXPECT_EQ(isLocalePicture(&p, "@"), 0);
    EXPECT_EQ(isLocalePicture(nullptr, "@D6"), 0);
}

} // namespace
} // namespace vx::engine
