// The locale object's data side: the record filled from the locale layer, name look-ups,
// flag words, states and error codes.
#include "engine/locale/picture_locale.h"

#include <gtest/gtest.h>

#include "platform/nls/last_error.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/date.h"

namespace vx::engine {
namespace {

// Runs a block in an ANSI code page and goes back to Windows-1252.
class CodePageScope {
public:
    // Only the first argument varies, so each case changes the ANSI page while the second page
    // stays at 850 on entry and on exit.
    explicit CodePageScope(int ansi) { rtl::setCodePage(ansi, 850); }
    // The page is reset in the destructor, so a failed ASSERT that leaves the loop body early
    // still puts 1252 back before the next case or test.
    ~CodePageScope() { rtl::setCodePage(1252, 850); }
    // Copying is deleted so that only one object can run the reset for a given scope.
    CodePageScope(const CodePageScope&) = delete;
    CodePageScope& operator=(const CodePageScope&) = delete;
};

// The record holds text in the current code page. Converting it to UTF-8 lets the expected values
// in the tables be written as plain UTF-8 literals.
std::string utf8(std::string_view text) {
    return rtl::codePage().toUtf8(rtl::CLIP(text));
}

// Each case sets up its own code page, runs INIT with that locale id and compares the record's
// fields with what that locale is expected to give.
TEST(LocaleData, ValuesOfTenLocales) {
    struct Case {
        ULONG lcid;
        int codePage;
        const char* abbreviation;
        const char* englishCountry;
        const char* nativeCountry; // nullptr: not held by the code page
        const char* decimal;
        const char* thousand;
        const char* dateSeparator;
        int dateOrder;
        int clock24;
        const char* shortDate;
        const char* sunday;
        const char* january;
        const char* abbreviatedJanuary;
        const char* currency;
    };
    // Native names, day and month names and the currency are compared only when the case's code
    // page can hold them. For that reason the Japanese row leaves them null, and the Russian row
    // runs under 1251.
    const Case cases[] = {
        {0x0409, 1252, "ENU", "United States", "United States", ".", ",", "/", 0, 0, "M/d/yyyy",
         "Sunday", "January", "Jan", "$"},
        {0x0809, 1252, "ENG", "United Kingdom", "United Kingdom", ".", ",", "/", 1, 1, "dd/MM/yyyy",
         "Sunday", "January", "Jan", "£"},
        {0x0407, 1252, "DEU", "Germany", "Deutschland", ",", ".", ".", 1, 1, "dd.MM.yyyy",
         "Sonntag", "Januar", "Jan", "€"},
        {0x040C, 1252, "FRA", "France", "France", ",", "", "/", 1, 1, "dd/MM/yyyy", "dimanche",
         "janvier", "janv.", "€"},
        {0x0C0A, 1252, "ESN", "Spain", "España", ",", ".", "/", 1, 1, "d/M/yyyy", "domingo",
         "enero", "ene", "€"},
        {0x0410, 1252, "ITA", "Italy", "Italia", ",", ".", "/", 1, 1, "dd/MM/yyyy", "domenica",
         "gennaio", "gen", "€"},
        {0x0413, 1252, "NLD", "Netherlands", "Nederland", ",", ".", "-", 1, 1, "dd-MM-yyyy",
         "zondag", "januari", "jan", "€"},
        {0x0416, 1252, "PTB", "Brazil", "Brasil", ",", ".", "/", 1, 1, "dd/MM/yyyy", "domingo",
         "janeiro", "jan.", "R$"},
        {0x0411, 1252, "JPN", "Japan", nullptr, ".", ",", "/", 2, 1, "yyyy/MM/dd", nullptr, nullptr,
         nullptr, nullptr},
        {0x0419, 1251, "RUS", "Russia", "Россия", ",", "", ".", 1, 1, "dd.MM.yyyy", "воскресенье",
         "Январь", "янв.", "?"}, // no rouble sign in 1251,
    };
    for (const Case& c : cases) {
        // The lcid appears in decimal in any failure message, for example 1033 for 0x0409.
        SCOPED_TRACE(std::to_string(c.lcid));
        // The scope is created anew in each iteration, so INIT reads the locale under that case's
        // code page and the page is reset before the next case.
        CodePageScope scope(c.codePage);
        VXPICCT p;
        // INIT returns 1 on success. ASSERT ends the case here because every later check would
        // otherwise be reading a blank record.
        ASSERT_EQ(p.INIT(c.lcid, 0, 0), 1);
        const NLSGT& g = p.IG;
        EXPECT_EQ(p.LASTERRORCODE, 0);
        EXPECT_EQ(p.CURRENTLCID, c.lcid);
        EXPECT_EQ(g.CURRLCID, c.lcid);
        EXPECT_EQ(g.SABBREVLANGNAME.str(), c.abbreviation);
        EXPECT_EQ(g.SENGCOUNTRY.str(), c.englishCountry);
        if (c.nativeCountry) {
            EXPECT_EQ(utf8(g.SNATIVECTRYNAME.view()), c.nativeCountry);
        }
        EXPECT_EQ(g.SDECIMAL.str(), c.decimal);
        EXPECT_EQ(g.STHOUSAND.str(), c.thousand); // a narrow or no-break space is a blank
        EXPECT_EQ(g.SDATE.str(), c.dateSeparator);
        // In the table, 0 goes with M/d/yyyy, 1 with day-first dates and 2 with the year-first
        // Japanese short date.
        EXPECT_EQ(g.IDATE, c.dateOrder);
        // The value is 0 only for the United States, which uses a 12-hour clock, and 1 for the
        // other nine locales.
        EXPECT_EQ(g.ITIME, c.clock24);
        EXPECT_EQ(g.SSHORTDATE.str(), c.shortDate);
        // Long date formats differ too much between locales to list, so the test only requires
        // that one is present.
        EXPECT_FALSE(g.SLONGDATE.blank());
        // Five bytes hold four hex digits and the terminator. For example, 0x0C0A prints as
        // "0C0A", which must match ILANGUAGE as text.
        char hex[5];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c.lcid));
        EXPECT_EQ(g.ILANGUAGE.str(), hex);
        if (c.sunday) {
            EXPECT_EQ(utf8(g.DAYARRAY(1)), c.sunday); // element 1 is Sunday
            EXPECT_EQ(utf8(g.MONTHARRAY(1)), c.january);
            EXPECT_EQ(utf8(g.MONARRAY(1)), c.abbreviatedJanuary);
            EXPECT_EQ(utf8(g.SCURRENCY.view()), c.currency);
        }
        // Every name slot must hold text after clipping, even in the Japanese case, where the
        // names themselves are not compared.
        for (int m = 1; m <= 12; ++m) EXPECT_FALSE(rtl::clipped(g.MONTHARRAY(m)).empty()) << m;
        for (int d = 1; d <= 7; ++d) EXPECT_FALSE(rtl::clipped(g.ABBREVDAYARRAY(d)).empty()) << d;
    }
}

TEST(LocaleData, InitSetsFlagsAndCurrencyLocale) {
    VXPICCT p;
    // Passing 0 as the currency locale makes CURRLCID take the main locale id.
    ASSERT_EQ(p.INIT(1033, 0, 0), 1);
    EXPECT_EQ(p.IG.CURRLCID, 1033u);
    EXPECT_EQ(p.IG.ENTRYFLAGS, 0u);
    EXPECT_EQ(p.IG.DISPLAYFLAGS, 0u);
    EXPECT_TRUE(p.IG.SOURCECURRENCY.blank());

    // The single flags argument is written to both ENTRYFLAGS and DISPLAYFLAGS. The third argument
    // takes the currency fields from another locale.
    ASSERT_EQ(p.INIT(1033, 42, 1031, "$DOLLARS"), 1);
    EXPECT_EQ(p.IG.ENTRYFLAGS, 42u);
    EXPECT_EQ(p.IG.DISPLAYFLAGS, 42u);
    EXPECT_EQ(p.IG.SOURCECURRENCY.str(), "$DOLLA"); // six characters
    EXPECT_EQ(p.IG.CURRLCID, 1031u);
    EXPECT_EQ(p.IG.SENGCOUNTRY.str(), "United States"); // names, dates, numbers of 1033...
    EXPECT_EQ(p.IG.SDECIMAL.str(), ".");
    EXPECT_EQ(utf8(p.IG.SCURRENCY.view()), "€"); // ...currency of 1031
    // The position and negative format also come from 1031, not from 1033.
    EXPECT_EQ(p.IG.ICURRENCY, 3);
    EXPECT_EQ(p.IG.INEGCURRENCY, 8);

    // A second INIT starts afresh: the source currency is gone when not given again.
    ASSERT_EQ(p.INIT(1033, 0, 0x7C09), 1); // a currency locale that is not supported
    EXPECT_EQ(p.LASTERRORCODE, 0);
    EXPECT_TRUE(p.IG.SOURCECURRENCY.blank());
    EXPECT_EQ(p.IG.SCURRENCY.str(), "$"); // from the main locale
    EXPECT_EQ(p.IG.ICURRENCY, 0);
}

TEST(LocaleData, UnknownLocaleIdLeavesTheRecordAndStaysUninitialised) {
    VXPICCT p;
    // INIT returns 0, and the object stays uninitialised with its record still blank.
    EXPECT_EQ(p.INIT(0x7C09, 0, 0), 0);
    EXPECT_EQ(p.INITIALIZED, 0);
    EXPECT_EQ(p.LASTERRORCODE, LOCERR_INVALIDPARAMETER);
    EXPECT_TRUE(p.IG.SABBREVLANGNAME.blank());
    EXPECT_TRUE(p.IG.SDATE.blank());
    // With no record, the bare token only gets its '@' back, and LASTERRORCODE becomes
    // LOCERR_NOTINITIALIZED.
    EXPECT_EQ(p.TRANSLATEPICTURE("D6"), "@D6"); // no picture built from blank separators
    EXPECT_EQ(p.LASTERRORCODE, LOCERR_NOTINITIALIZED);

    ASSERT_EQ(p.INIT(0x0407, 0, 0), 1);
    // The copy taken here lets the test check that a failed SETLOCALE changes nothing.
    const NLSGT before = p.IG;
    // An id the locale layer rejects leaves both the record and CURRENTLCID as they were. Only the
    // error code is set.
    p.SETLOCALE(0xABCD, 0);
    EXPECT_EQ(p.LASTERRORCODE, LOCERR_INVALIDPARAMETER);
    EXPECT_TRUE(p.IG == before);
    EXPECT_EQ(p.CURRENTLCID, 0x0407u);

    // A failed GETNLSGROUP writes nothing into the caller's group: the field set beforehand
    // survives and ILANGUAGE stays blank.
    NLSGT mine;
    mine.SCOUNTRY = "kept";
    EXPECT_EQ(p.GETNLSGROUP(mine, 0xABCD), LOCERR_INVALIDPARAMETER);
    EXPECT_EQ(mine.SCOUNTRY.str(), "kept");
    EXPECT_TRUE(mine.ILANGUAGE.blank());
}

TEST(LocaleData, GroupsCopiedInAndOut) {
    VXPICCT p;
    NLSGT g;
    g.SCOUNTRY = "untouched";
    // Before any data is present, the call only sets the error code. The caller's group keeps its
    // contents.
    p.GETCURRENTNLSGROUP(g);
    EXPECT_EQ(p.LASTERRORCODE, LOCERR_NOTINITIALIZED);
    EXPECT_EQ(g.SCOUNTRY.str(), "untouched");
    std::string file = "x";
    ULONG lcid = 9;
    // Even on failure, CURRENTLOCALE clears both outputs, so the caller never sees the old "x" or
    // 9.
    EXPECT_EQ(p.CURRENTLOCALE(file, lcid), LOCERR_NOTINITIALIZED);
    EXPECT_EQ(file, "");
    EXPECT_EQ(lcid, 0u);

    // GETNLSGROUP returns 0 on success and fills only the group it is given. The object stays
    // uninitialised.
    ASSERT_EQ(p.GETNLSGROUP(g, 0x0410), 0); // fills a caller's group, not the object
    EXPECT_EQ(p.INITIALIZED, 0);
    EXPECT_EQ(g.SABBREVLANGNAME.str(), "ITA");
    // Installing a complete group through SETNLSGROUP is enough to mark the object initialised.
    EXPECT_EQ(p.SETNLSGROUP(g), 1);
    EXPECT_EQ(p.INITIALIZED, 1);
    NLSGT back;
    p.GETCURRENTNLSGROUP(back);
    EXPECT_EQ(p.LASTERRORCODE, 0);
    EXPECT_TRUE(back == g);

    ASSERT_EQ(p.INIT(0x0413, 0, 0), 1);
    // After an INIT by id, the file name comes back empty and the id is returned.
    EXPECT_EQ(p.CURRENTLOCALE(file, lcid), 0);
    EXPECT_EQ(file, "");
    EXPECT_EQ(lcid, 0x0413u);

    // KILL blanks the record and clears INITIALIZED, but it does not reset CURRENTLCID.
    p.KILL();
    EXPECT_EQ(p.INITIALIZED, 0);
    EXPECT_TRUE(p.IG == NLSGT{});
    EXPECT_EQ(p.CURRENTLCID, 0x0413u); // kept
}

TEST(LocaleData, SetCurrencyLocaleRereadsTheCurrency) {
    VXPICCT p;
    ASSERT_EQ(p.INIT(0x0809, 0x4000, 0), 1);
    EXPECT_EQ(utf8(p.IG.SCURRENCY.view()), "£");
    // Only the currency fields are read again, from the new locale. The country names and the
    // caller's flags stay as they were.
    p.SETCURRLCID(0x0407);
    EXPECT_EQ(p.IG.CURRLCID, 0x0407u);
    EXPECT_EQ(utf8(p.IG.SCURRENCY.view()), "€");
    EXPECT_EQ(p.IG.ICURRENCY, 3);
    EXPECT_EQ(p.IG.SENGCOUNTRY.str(), "United Kingdom");
    EXPECT_EQ(p.IG.ENTRYFLAGS, 0x4000u); // the flags are not the layer's

    // Data from elsewhere (no locale id): only the currency changes.
    NLSGT own = p.IG;
    own.SCOUNTRY = "Own";
    // q receives its record only through SETNLSGROUP and never goes through INIT.
    VXPICCT q;
    q.SETNLSGROUP(own);
    q.SETCURRLCID(0x0409);
    EXPECT_EQ(q.IG.SCOUNTRY.str(), "Own");
    EXPECT_EQ(q.IG.SCURRENCY.str(), "$");
    EXPECT_EQ(q.IG.ICURRENCY, 0);

    // Like INIT, the setter keeps only the first six characters: "USD-DOLLAR" becomes "USD-DO".
    q.SETSOURCECURR("USD-DOLLAR");
    EXPECT_EQ(q.IG.SOURCECURRENCY.str(), "USD-DO");
    // The flag setters write the values straight into the record.
    q.SETENTRYFLAGS(3);
    q.SETDISPLAYFLAGS(5);
    EXPECT_EQ(q.IG.ENTRYFLAGS, 3u);
    EXPECT_EQ(q.IG.DISPLAYFLAGS, 5u);
}

TEST(LocaleData, MonthAndDayNames) {
    VXPICCT p;
    ASSERT_EQ(p.INIT(0x0409, 0, 0), 1);
    // DATE takes month, day, year in that order.
    const long feb1 = rtl::DATE(2, 1, 2005); // a Tuesday
    struct Case {
        ULONG flags;
        const char* month;
        const char* day;
    };
    // With no flags, the month is written in full and the day abbreviated. PIC_ABBREVMONTHNAME
    // shortens the month unless PIC_MONTHNAME is also set. PIC_DAYNAME gives the full day unless
    // PIC_ABBREVDAYNAME is also set. PIC_UPPERNAMES upper-cases both names.
    const Case cases[] = {
        {0, "February", "Tue"},
        {PIC_ABBREVMONTHNAME, "Feb", "Tue"},
        {PIC_ABBREVMONTHNAME | PIC_MONTHNAME, "February", "Tue"},
        {PIC_DAYNAME, "February", "Tuesday"},
        {PIC_DAYNAME | PIC_ABBREVDAYNAME, "February", "Tue"},
        {PIC_UPPERNAMES | PIC_DAYNAME, "FEBRUARY", "TUESDAY"},
        {PIC_UPPERNAMES | PIC_ABBREVMONTHNAME, "FEB", "TUE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.GETMONTHNAME(feb1, c.flags), c.month) << c.flags;
        EXPECT_EQ(p.GETDAYNAME(feb1, c.flags), c.day) << c.flags;
    }
    EXPECT_EQ(p.GETDAYNAME(7, PIC_DAYNAME), "Sunday"); // day number mod 7 = 0
    // Negative day numbers wrap to the end of the week, so -1 gives Saturday.
    EXPECT_EQ(p.GETDAYNAME(-1, PIC_DAYNAME), "Saturday");
    // A date of 0 has no month, so the result is an empty string.
    EXPECT_EQ(p.GETMONTHNAME(0, 0), ""); // no date, no month
}

TEST(LocaleData, FlagWords) {
    VXPICCT p;
    ULONG flags = 0x0F;
    // Bits set in both words are cleared: 0x0F with 0x12 shares only 0x02, which leaves 0x0D.
    p.DROPFLAGS(flags, 0x12); // only the bits set in both go
    EXPECT_EQ(flags, 0x0Du);
    // A bit that is not already set leaves the word unchanged.
    p.DROPFLAGS(flags, 0x100);
    EXPECT_EQ(flags, 0x0Du);
    // The bits are ORed in: 0x0D | 0x30 = 0x3D.
    p.ADDFLAGS(flags, 0x30);
    EXPECT_EQ(flags, 0x3Du);
}

TEST(LocaleData, CheckNlsErrorCodes) {
    struct Case {
        ULONG last;
        bool validity;
        ULONG lcid;
        SHORT code;
    };
    // Without the validity test, only 87 and 1009 map to codes, and every other last error gives
    // 0. With the test and a nonzero id, an unsupported id gives LOCERR_NOTSUPPORTED whatever the
    // last error is. A supported id gives 0.
    const Case cases[] = {
        {0, false, 0, 0},
        {87, false, 0, LOCERR_INVALIDPARAMETER},
        {120, false, 0, 0},
        {122, false, 0, 0},
        {1004, false, 0, 0},
        {1009, false, 0, LOCERR_BADDATABASE},
        {5, false, 0, 0},
        {0, true, 0x0409, 0},
        {0, true, 0x7C09, LOCERR_NOTSUPPORTED},
        {87, true, 0x7C09, LOCERR_NOTSUPPORTED},
        {87, true, 0, LOCERR_INVALIDPARAMETER}, // no validity test for 0
    };
    for (const Case& c : cases) {
        // CheckNlsError reads the value set here as the last error.
        nls::SetLastError(c.last);
        EXPECT_EQ(CheckNlsError(c.validity, c.lcid), c.code) << c.last << " " << c.lcid;
    }
    // Clearing the last error keeps the 87 of the final case from reaching later tests.
    nls::SetLastError(0);
}

} // namespace
} // namespace vx::engine
