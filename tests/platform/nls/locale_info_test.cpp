/*
 * Checks GetLocaleInfoA and its localeInfo wrapper. It reads a table of expected values for ten
 * locales, each in its own code page, then names and separators of ten more and characters a code
 * page cannot hold. It also covers table-only items, that every installed locale answers a set of
 * items, size and buffer handling, failures with their error codes, and how default and
 * language-only ids resolve. Each check converts the returned bytes to UTF-8 so expectations are
 * written in UTF-8, while CodePageScope decides which code page the calls produce.
 */
#include "platform/nls/date_format.h"
#include "platform/nls/last_error.h"
#include "platform/nls/locale_info.h"

#include "nls_test_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vx::nls {
namespace {

using test::CodePageScope;
using test::utf8;

// Returns the item as UTF-8. When localeInfo gives no value it records the lcid, item and last
// error and returns "<failed>".
std::string info(LCID lcid, LCTYPE type) {
    std::optional<std::string> value = localeInfo(lcid, type);
    EXPECT_TRUE(value.has_value())
        << std::hex << lcid << " item " << type << " error " << std::dec << GetLastError();
    return value ? utf8(*value) : "<failed>";
}

// What the suite reads of a locale, as we give it (UTF-8 here; the code page in the calls).
struct Expected {
    LCID lcid;
    // Code page made current while this row is read.
    int codePage;
    const char* abbreviation;
    const char* language; // LOCALE_SLANGUAGE
    const char* nativeLanguage;
    const char* nativeCountry;
    const char* countryCode;
    const char* decimal;
    const char* thousand;
    const char* list;
    const char* dateSeparator;
    const char* shortDate;
    // LOCALE_SLONGDATE; literal text in it is quoted, as in the Spanish and Russian rows.
    const char* longDate;
    const char* timeFormat;
    // LOCALE_IDATE: 0 for month-day-year, 1 for day-month-year and 2 for year-month-day, as the
    // rows' short date pictures show.
    const char* dateOrder;
    // LOCALE_ITIME: 0 where the time picture uses the 12-hour h, 1 where it uses HH or H.
    const char* clock;
    // LOCALE_ITLZERO: 1 only where the hour is written HH, so pictures with a single H or h give
    // 0.
    const char* hourZero;
    const char* currency;
    // LOCALE_ICURRDIGITS: 0 for Japanese and 2 for the rest.
    const char* currencyDigits;
    // LOCALE_ICURRENCY and, below it, LOCALE_INEGCURR, compared as the decimal strings the call
    // returns.
    const char* currencyFormat;
    const char* negativeCurrency;
    // LOCALE_IMEASURE: 1 only for the United States row.
    const char* measure;
    const char* january;
    const char* abbreviatedJanuary;
    // LOCALE_SDAYNAME7, since day names are numbered from Monday.
    const char* sunday;
    const char* abbreviatedSunday;
    // LOCALE_S1159, the morning marker.
    const char* am;
};

// In every row a "," decimal goes with a ";" list separator and a "." decimal with ",". The
// Russian currency symbol reads "?" in Windows-1251, like the characters Windows-1252 lacks in the
// Japanese row.
const Expected kLocales[] = {
    {0x0409,
     1252,
     "ENU",
     "English (United States)",
     "English",
     "United States",
     "1",
     ".",
     ",",
     ",",
     "/",
     "M/d/yyyy",
     "dddd, MMMM d, yyyy",
     "h:mm:ss tt",
     "0",
     "0",
     "0",
     "$",
     "2",
     "0",
     "1",
     "1",
     "January",
     "Jan",
     "Sunday",
     "Sun",
     "AM"},
    {0x0809,
     1252,
     "ENG",
     "English (United Kingdom)",
     "English",
     "United Kingdom",
     "44",
     ".",
     ",",
     ",",
     "/",
     "dd/MM/yyyy",
     "dddd, d MMMM yyyy",
     "HH:mm:ss",
     "1",
     "1",
     "1",
     "£",
     "2",
     "0",
     "1",
     "0",
     "January",
     "Jan",
     "Sunday",
     "Sun",
     "am"},
    {0x0407,
     1252,
     "DEU",
     "German (Germany)",
     "Deutsch",
     "Deutschland",
     "49",
     ",",
     ".",
     ";",
     ".",
     "dd.MM.yyyy",
     "dddd, d. MMMM yyyy",
     "HH:mm:ss",
     "1",
     "1",
     "1",
     "€",
     "2",
     "3",
     "8",
     "0",
     "Januar",
     "Jan",
     "Sonntag",
     "So",
     "AM"},
    {0x040C,
     1252,
     "FRA",
     "French (France)",
     "français",
     "France",
     "33",
     ",",
     " ",
     ";",
     "/",
     "dd/MM/yyyy",
     "dddd d MMMM yyyy",
     "HH:mm:ss",
     "1",
     "1",
     "1",
     "€",
     "2",
     "3",
     "8",
     "0",
     "janvier",
     "janv.",
     "dimanche",
     "dim.",
     "AM"},
    {0x0C0A,
     1252,
     "ESN",
     "Spanish (Spain, International Sort)",
     "español",
     "España",
     "34",
     ",",
     ".",
     ";",
     "/",
     "d/M/yyyy",
     "dddd, d' de 'MMMM' de 'yyyy",
     "H:mm:ss",
     "1",
     "1",
     "0",
     "€",
     "2",
     "3",
     "8",
     "0",
     "enero",
     "ene",
     "domingo",
     "dom",
     "a. m."},
    {0x0410,
     1252,
     "ITA",
     "Italian (Italy)",
     "italiano",
     "Italia",
     "39",
     ",",
     ".",
     ";",
     "/",
     "dd/MM/yyyy",
     "dddd d MMMM yyyy",
     "HH:mm:ss",
     "1",
     "1",
     "1",
     "€",
     "2",
     "3",
     "8",
     "0",
     "gennaio",
     "gen",
     "domenica",
     "dom",
     "AM"},
    {0x0413,
     1252,
     "NLD",
     "Dutch (Netherlands)",
     "Nederlands",
     "Nederland",
     "31",
     ",",
     ".",
     ";",
     "-",
     "dd-MM-yyyy",
     "dddd d MMMM yyyy",
     "HH:mm:ss",
     "1",
     "1",
     "1",
     "€",
     "2",
     "2",
     "12",
     "0",
     "januari",
     "jan",
     "zondag",
     "zo",
     "a.m."},
    {0x0416,
     1252,
     "PTB",
     "Portuguese (Brazil)",
     "português",
     "Brasil",
     "55",
     ",",
     ".",
     ";",
     "/",
     "dd/MM/yyyy",
     "dddd, d' de 'MMMM' de 'yyyy",
     "HH:mm:ss",
     "1",
     "1",
     "1",
     "R$",
     "2",
     "2",
     "9",
     "0",
     "janeiro",
     "jan.",
     "domingo",
     "dom.",
     "AM"},
    // Japanese in Windows-1252: what the code page cannot hold is "?"; the fullwidth yen
    // sign becomes the code page's own.
    {0x0411,
     1252,
     "JPN",
     "Japanese (Japan)",
     "???",
     "??",
     "81",
     ".",
     ",",
     ",",
     "/",
     "yyyy/MM/dd",
     "yyyy'?'M'?'d'?'dddd",
     "H:mm:ss",
     "2",
     "1",
     "0",
     "¥",
     "0",
     "0",
     "1",
     "0",
     "1?",
     "1?",
     "???",
     "?",
     "??"},
    {0x0419,
     1251,
     "RUS",
     "Russian (Russia)",
     "русский",
     "Россия",
     "7",
     ",",
     " ",
     ";",
     ".",
     "dd.MM.yyyy",
     "dddd, d MMMM yyyy' г.'",
     "HH:mm:ss",
     "1",
     "1",
     "1",
     "?",
     "2",
     "3",
     "8",
     "0",
     "Январь",
     "янв.",
     "воскресенье",
     "вс",
     "AM"},
};

// Each row is read in its own code page, which CodePageScope holds until the end of that pass.
TEST(GetLocaleInfo, ValuesOfTheLocalesTheSuiteIsCheckedWith) {
    for (const Expected& e : kLocales) {
        SCOPED_TRACE(testing::Message() << std::hex << e.lcid);
        CodePageScope codePage(e.codePage);
        EXPECT_EQ(info(e.lcid, LOCALE_SABBREVLANGNAME), e.abbreviation);
        EXPECT_EQ(info(e.lcid, LOCALE_SLANGUAGE), e.language);
        EXPECT_EQ(info(e.lcid, LOCALE_SNATIVELANGNAME), e.nativeLanguage);
        EXPECT_EQ(info(e.lcid, LOCALE_SNATIVECTRYNAME), e.nativeCountry);
        EXPECT_EQ(info(e.lcid, LOCALE_ICOUNTRY), e.countryCode);
        EXPECT_EQ(info(e.lcid, LOCALE_SDECIMAL), e.decimal);
        EXPECT_EQ(info(e.lcid, LOCALE_STHOUSAND), e.thousand);
        EXPECT_EQ(info(e.lcid, LOCALE_SLIST), e.list);
        EXPECT_EQ(info(e.lcid, LOCALE_SDATE), e.dateSeparator);
        // The time separator, grouping, digit count, leading zero and negative number format are
        // the same for every locale in the table.
        EXPECT_EQ(info(e.lcid, LOCALE_STIME), ":");
        EXPECT_EQ(info(e.lcid, LOCALE_SSHORTDATE), e.shortDate);
        EXPECT_EQ(info(e.lcid, LOCALE_SLONGDATE), e.longDate);
        EXPECT_EQ(info(e.lcid, LOCALE_STIMEFORMAT), e.timeFormat);
        EXPECT_EQ(info(e.lcid, LOCALE_IDATE), e.dateOrder);
        EXPECT_EQ(info(e.lcid, LOCALE_ITIME), e.clock);
        EXPECT_EQ(info(e.lcid, LOCALE_ITLZERO), e.hourZero);
        EXPECT_EQ(info(e.lcid, LOCALE_SCURRENCY), e.currency);
        EXPECT_EQ(info(e.lcid, LOCALE_ICURRDIGITS), e.currencyDigits);
        EXPECT_EQ(info(e.lcid, LOCALE_ICURRENCY), e.currencyFormat);
        EXPECT_EQ(info(e.lcid, LOCALE_INEGCURR), e.negativeCurrency);
        EXPECT_EQ(info(e.lcid, LOCALE_IMEASURE), e.measure);
        EXPECT_EQ(info(e.lcid, LOCALE_SMONTHNAME1), e.january);
        EXPECT_EQ(info(e.lcid, LOCALE_SABBREVMONTHNAME1), e.abbreviatedJanuary);
        EXPECT_EQ(info(e.lcid, LOCALE_SDAYNAME7), e.sunday);
        EXPECT_EQ(info(e.lcid, LOCALE_SABBREVDAYNAME7), e.abbreviatedSunday);
        EXPECT_EQ(info(e.lcid, LOCALE_S1159), e.am);
        EXPECT_EQ(info(e.lcid, LOCALE_SGROUPING), "3;0");
        EXPECT_EQ(info(e.lcid, LOCALE_IDIGITS), "2");
        EXPECT_EQ(info(e.lcid, LOCALE_ILZERO), "1");
        EXPECT_EQ(info(e.lcid, LOCALE_INEGNUMBER), "1");
        // The thirteenth month name is an empty string returned with success, not a failure.
        EXPECT_EQ(info(e.lcid, LOCALE_SMONTHNAME13), "");
    }
}

// Names as a list shows them and as a date holds them, the list separator and the values of
// money, digits and weeks, each locale in its own code page (Japanese in 1252).
TEST(GetLocaleInfo, NamesSeparatorsAndWeeksOfTenLocales) {
    // januaryInDate holds the form a date picture gives when a day stands beside the month; for
    // Russian and Polish it differs from the list form.
    struct Case {
        LCID lcid;
        int codePage;
        const char* january;       // LOCALE_SMONTHNAME1: heading a list
        const char* januaryInDate; // "d MMMM" of 1 January
        const char* monday;        // LOCALE_SDAYNAME1
        const char* sunday;        // LOCALE_SABBREVDAYNAME7
        const char* list;
        const char* nativeDigits;
        const char* intlSymbol;
        const char* moneyDecimal;
        const char* moneyThousand;
        const char* firstDay; // 0 Monday ... 6 Sunday
    };
    // Japanese is read in Windows-1252, so its names come back with "?" for each character the
    // page lacks. firstDay is 6 for the United States, Mexico and Japan and 0 for the rest.
    const Case cases[] = {
        {0x0409, 1252, "January", "1 January", "Monday", "Sun", ",", "0123456789", "USD", ".", ",",
         "6"},
        {0x0809, 1252, "January", "1 January", "Monday", "Sun", ",", "0123456789", "GBP", ".", ",",
         "0"},
        {0x0407, 1252, "Januar", "1 Januar", "Montag", "So", ";", "0123456789", "EUR", ",", ".",
         "0"},
        {0x040C, 1252, "janvier", "1 janvier", "lundi", "dim.", ";", "0123456789", "EUR", ",", " ",
         "0"},
        {0x0C0A, 1252, "enero", "1 enero", "lunes", "dom", ";", "0123456789", "EUR", ",", ".", "0"},
        {0x080A, 1252, "enero", "1 enero", "lunes", "dom", ",", "0123456789", "MXN", ".", ",", "6"},
        {0x0419, 1251, "Январь", "1 января", "понедельник", "вс", ";", "0123456789", "RUB", ",",
         " ", "0"},
        {0x0415, 1250, "styczeń", "1 stycznia", "poniedziałek", "niedz.", ";", "0123456789", "PLN",
         ",", " ", "0"},
        {0x0411, 1252, "1?", "1 1?", "???", "?", ",", "0123456789", "JPY", ".", ",", "6"},
        {0x041F, 1254, "Ocak", "1 Ocak", "Pazartesi", "Paz", ";", "0123456789", "TRY", ",", ".",
         "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.lcid);
        CodePageScope codePage(c.codePage);
        EXPECT_EQ(info(c.lcid, LOCALE_SMONTHNAME1), c.january);
        char date[64];
        SYSTEMTIME first;
        first.wYear = 2024;
        first.wMonth = 1;
        first.wDay = 1;
        // The picture "d MMMM" has a day, so the month comes in its date form.
        ASSERT_GT(GetDateFormatA(c.lcid, 0, &first, "d MMMM", date, sizeof date), 0);
        EXPECT_EQ(utf8(date), c.januaryInDate);
        EXPECT_EQ(info(c.lcid, LOCALE_SDAYNAME1), c.monday);
        EXPECT_EQ(info(c.lcid, LOCALE_SABBREVDAYNAME7), c.sunday);
        EXPECT_EQ(info(c.lcid, LOCALE_SLIST), c.list);
        EXPECT_EQ(info(c.lcid, LOCALE_SNATIVEDIGITS), c.nativeDigits);
        EXPECT_EQ(info(c.lcid, LOCALE_SINTLSYMBOL), c.intlSymbol);
        EXPECT_EQ(info(c.lcid, LOCALE_SMONDECIMALSEP), c.moneyDecimal);
        EXPECT_EQ(info(c.lcid, LOCALE_SMONTHOUSANDSEP), c.moneyThousand);
        EXPECT_EQ(info(c.lcid, LOCALE_IFIRSTDAYOFWEEK), c.firstDay);
    }
}

TEST(GetLocaleInfo, ListSeparatorsThatDoNotFollowTheDecimalSeparator) {
    // In kLocales a "," decimal always pairs with a ";" list separator and "." with ",". Swiss
    // German and Saudi Arabic break that pairing, while Australian English keeps it.
    EXPECT_EQ(info(0x0807, LOCALE_SDECIMAL), "."); // German (Switzerland)
    EXPECT_EQ(info(0x0807, LOCALE_SLIST), ";");
    EXPECT_EQ(info(0x0807, LOCALE_SMONTHOUSANDSEP), "'");
    EXPECT_EQ(info(0x0401, LOCALE_SLIST), ";"); // Arabic (Saudi Arabia)
    EXPECT_EQ(info(0x0C09, LOCALE_SLIST), ","); // English (Australia): by the rule
}

TEST(GetLocaleInfo, NativeDigitsAndTheirStandIns) {
    CodePageScope thai(874);
    // Windows-874 holds the Thai digits, so they come back unchanged.
    EXPECT_EQ(info(0x041E, LOCALE_SNATIVEDIGITS), "๐๑๒๓๔๕๖๗๘๙");
    // Windows-1256 has no Arabic-Indic digits: its converter writes them as ASCII digits.
    CodePageScope arabic(1256);
    EXPECT_EQ(info(0x0401, LOCALE_SNATIVEDIGITS), "0123456789");
    // 6 means Sunday, counting from 0 for Monday.
    EXPECT_EQ(info(0x0401, LOCALE_IFIRSTDAYOFWEEK), "6");
}

TEST(GetLocaleInfo, ACharacterTheCodePageLacksTakesItsStandIn) {
    CodePageScope cyrillic(1251);
    // ICU writes the Ukrainian apostrophe as U+02BC, which Windows-1251 lacks.
    EXPECT_EQ(info(0x0422, LOCALE_SDAYNAME1 + 4), "п'ятниця");
    EXPECT_EQ(info(0x0422, LOCALE_SMONTHNAME1), "Січень");
    EXPECT_EQ(info(0x0422, LOCALE_SDAYNAME1), "понеділок");
    // Windows-1258 writes a Vietnamese letter it lacks as a base and a combining mark.
    CodePageScope vietnamese(1258);
    EXPECT_EQ(info(0x042A, LOCALE_SNATIVECTRYNAME), "Vi\u00EA\u0323t Nam");
    // Polish letters in Windows-1252 lose their accents and strokes where the page has the
    // bare letter.
    CodePageScope western(1252);
    EXPECT_EQ(info(0x0415, LOCALE_SMONTHNAME1), "styczen");
    // LOCALE_SDAYNAME1 + 2 is Wednesday.
    EXPECT_EQ(info(0x0415, LOCALE_SDAYNAME1 + 2), "sroda");
    EXPECT_EQ(info(0x0415, LOCALE_SDAYNAME1), "poniedzialek"); // "ł" is named after "l"
}

TEST(GetLocaleInfo, TableValuesAndNamesInOrder) {
    // LOCALE_ILANGUAGE gives the id as four upper-case hex digits.
    EXPECT_EQ(info(0x0409, LOCALE_ILANGUAGE), "0409");
    EXPECT_EQ(info(0x0C0A, LOCALE_ILANGUAGE), "0C0A");
    EXPECT_EQ(info(0x0409, LOCALE_SENGLANGUAGE), "English");
    EXPECT_EQ(info(0x0407, LOCALE_SENGCOUNTRY), "Germany");
    // Here LOCALE_SCOUNTRY gives the same name as LOCALE_SENGCOUNTRY.
    EXPECT_EQ(info(0x0407, LOCALE_SCOUNTRY), "Germany");
    // LOCALE_IDEFAULTCODEPAGE is the OEM code page and LOCALE_IDEFAULTANSICODEPAGE the ANSI one,
    // both as decimal strings.
    EXPECT_EQ(info(0x0409, LOCALE_IDEFAULTCODEPAGE), "437");
    EXPECT_EQ(info(0x0419, LOCALE_IDEFAULTCODEPAGE), "866");
    EXPECT_EQ(info(0x0419, LOCALE_IDEFAULTANSICODEPAGE), "1251");
    // 0x040A is Spanish too but has its own abbreviation, not the ESN of 0x0C0A; the two English
    // ids below likewise differ from ENU and ENG.
    EXPECT_EQ(info(0x040A, LOCALE_SABBREVLANGNAME), "ESP");
    EXPECT_EQ(info(0x1009, LOCALE_SABBREVLANGNAME), "ENC");
    EXPECT_EQ(info(0x0C09, LOCALE_SABBREVLANGNAME), "ENA");
    const char* days[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                          "Friday", "Saturday", "Sunday"};
    // LOCALE_SDAYNAME1 to LOCALE_SDAYNAME7 run from Monday to Sunday.
    for (ULONG i = 0; i < 7; ++i) EXPECT_EQ(info(0x0409, LOCALE_SDAYNAME1 + i), days[i]);
    EXPECT_EQ(info(0x0409, LOCALE_SABBREVDAYNAME1), "Mon");
    EXPECT_EQ(info(0x0409, LOCALE_SMONTHNAME12), "December");
    EXPECT_EQ(info(0x0409, LOCALE_SABBREVMONTHNAME12), "Dec");
    EXPECT_EQ(info(0x0409, LOCALE_S2359), "PM");
    // A Swiss thousands separator is the plain apostrophe; the currency stands before a blank.
    EXPECT_EQ(info(0x0807, LOCALE_STHOUSAND), "'");
    EXPECT_EQ(info(0x0807, LOCALE_ICURRENCY), "2");
    EXPECT_EQ(info(0x0807, LOCALE_INEGCURR), "2");
}

// Only ids the enumeration reports are read, and each must answer every item within 100 bytes.
TEST(GetLocaleInfo, EveryInstalledLocaleGivesEveryItem) {
    const LCTYPE items[] = {LOCALE_SCOUNTRY,       LOCALE_SNATIVELANGNAME, LOCALE_SSHORTDATE,
                            LOCALE_SLONGDATE,      LOCALE_STIMEFORMAT,     LOCALE_SCURRENCY,
                            LOCALE_INEGCURR,       LOCALE_SDECIMAL,        LOCALE_SDAYNAME7,
                            LOCALE_SMONTHNAME1,    LOCALE_SNATIVEDIGITS,   LOCALE_SINTLSYMBOL,
                            LOCALE_SMONDECIMALSEP, LOCALE_SMONTHOUSANDSEP, LOCALE_IFIRSTDAYOFWEEK};
    EnumSystemLocalesA(
        [&](char* id) {
            // The enumerated id is a hex string, so it is parsed in base 16.
            LCID lcid = static_cast<LCID>(std::strtoul(id, nullptr, 16));
            for (LCTYPE item : items) {
                char buffer[100];
                EXPECT_GT(GetLocaleInfoA(lcid, item, buffer, sizeof buffer), 0)
                    << id << " item " << item;
            }
            // Windows pictures only: no ICU letters are left over.
            std::string shortDate = *localeInfo(lcid, LOCALE_SSHORTDATE);
            // A short date must use Windows picture letters only, with no L, E, G or u from ICU
            // patterns, and must write the year with four y letters.
            EXPECT_EQ(shortDate.find_first_of("LEGu"), std::string::npos) << id << shortDate;
            EXPECT_NE(shortDate.find("yyyy"), std::string::npos) << id << shortDate;
            // Returning true keeps the enumeration going to the last locale.
            return true;
        },
        LCID_INSTALLED);
}

TEST(GetLocaleInfo, SizesAndBuffers) {
    char buffer[32];
    std::memset(buffer, 'x', sizeof buffer);
    // A null buffer with size 0 asks for the needed size: "ENU" and its zero make 4.
    EXPECT_EQ(GetLocaleInfoA(0x0409, LOCALE_SABBREVLANGNAME, nullptr, 0), 4);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    // One byte short fails with ERROR_INSUFFICIENT_BUFFER and writes nothing.
    EXPECT_EQ(GetLocaleInfoA(0x0409, LOCALE_SABBREVLANGNAME, buffer, 3), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(buffer[0], 'x'); // nothing written
    EXPECT_EQ(GetLocaleInfoA(0x0409, LOCALE_SABBREVLANGNAME, buffer, 4), 4);
    EXPECT_STREQ(buffer, "ENU");
    // An empty value still needs one byte, for its zero.
    EXPECT_EQ(GetLocaleInfoA(0x0409, LOCALE_SMONTHNAME13, buffer, 1), 1);
    EXPECT_STREQ(buffer, "");
}

TEST(GetLocaleInfo, Failures) {
    struct Case {
        LCID lcid;
        LCTYPE type;
        int size;
        bool buffer;
        ULONG error;
    };
    // Ids that are not installed locales, unknown or zero item types, a negative size and a null
    // buffer with a nonzero size give ERROR_INVALID_PARAMETER. The two high flag bits give
    // ERROR_INVALID_FLAGS.
    const Case cases[] = {
        {0x7C09, LOCALE_SCOUNTRY, 32, true, ERROR_INVALID_PARAMETER},  // ICU maps it to 0009
        {0x0417, LOCALE_SCOUNTRY, 32, true, ERROR_INVALID_PARAMETER},  // not installed
        {0x3FF, LOCALE_SCOUNTRY, 32, true, ERROR_INVALID_PARAMETER},   // no such language
        {0x10409, LOCALE_SCOUNTRY, 32, true, ERROR_INVALID_PARAMETER}, // a sort id
        {0x0409, 0x9999, 32, true, ERROR_INVALID_PARAMETER},
        {0x0409, 0, 32, true, ERROR_INVALID_PARAMETER},
        {0x0409, LOCALE_SCOUNTRY, -1, true, ERROR_INVALID_PARAMETER},
        {0x0409, LOCALE_SCOUNTRY, 32, false, ERROR_INVALID_PARAMETER},
        {0x0409, LOCALE_SCOUNTRY | 0x20000000, 32, true, ERROR_INVALID_FLAGS},
        {0x0409, LOCALE_SCOUNTRY | 0x10000000, 32, true, ERROR_INVALID_FLAGS},
    };
    for (const Case& c : cases) {
        char buffer[32];
        // The error is cleared first so the check sees only what this call sets.
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(GetLocaleInfoA(c.lcid, c.type, c.buffer ? buffer : nullptr, c.size), 0)
            << std::hex << c.lcid << " " << c.type;
        EXPECT_EQ(GetLastError(), c.error) << std::hex << c.lcid << " " << c.type;
    }
    // localeInfo gives no value and leaves the same error as GetLocaleInfoA.
    EXPECT_FALSE(localeInfo(0x7C09, LOCALE_SCOUNTRY));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(GetLocaleInfo, SuccessClearsAnEarlierError) {
    SetLastError(ERROR_INVALID_PARAMETER);
    char buffer[32];
    // LOCALE_NOUSEROVERRIDE is accepted, unlike the high bits in the failure cases, and success
    // resets the earlier error to ERROR_SUCCESS.
    EXPECT_GT(GetLocaleInfoA(0x0407, LOCALE_SABBREVLANGNAME | LOCALE_NOUSEROVERRIDE, buffer,
                             sizeof buffer),
              0);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
}

TEST(GetLocaleInfo, DefaultAndLanguageOnlyIdsStandForAnInstalledLocale) {
    ASSERT_TRUE(setSystemDefaultLCID(0x0407));
    // The neutral id and both default ids resolve to the system default set above.
    for (LCID id : {LOCALE_NEUTRAL, LOCALE_USER_DEFAULT, LOCALE_SYSTEM_DEFAULT})
        EXPECT_EQ(info(id, LOCALE_SABBREVLANGNAME), "DEU") << id;
    // With the chosen default cleared, language-only ids go to their language's primary locale, so
    // Spanish goes to 0x0C0A rather than 0x040A.
    setSystemDefaultLCID(0);
    EXPECT_EQ(info(0x0009, LOCALE_SABBREVLANGNAME), "ENU");
    EXPECT_EQ(info(0x000A, LOCALE_SABBREVLANGNAME), "ESN");
    EXPECT_EQ(info(0x0016, LOCALE_SABBREVLANGNAME), "PTB");
}

} // namespace
} // namespace vx::nls
