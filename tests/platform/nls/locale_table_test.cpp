/*
 * Checks the installed locale table against ICU and against itself. Each row's id and ICU locale
 * name must map to each other both ways, and each row must have its fields filled and a unique
 * three-letter abbreviation. The lookups by exact id and by primary language must return the
 * expected rows.
 */
#include "platform/nls/locale_table.h"

#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include <set>
#include <string>

namespace vx::nls {
namespace {

TEST(LocaleTable, EveryRowIsTheLocaleIcuMapsItsIdTo) {
    for (const InstalledLocale& l : installedLocales()) {
        char icu[100] = {};
        UErrorCode status = U_ZERO_ERROR;
        uloc_getLocaleForLCID(l.lcid, icu, sizeof icu, &status);
        ASSERT_TRUE(U_SUCCESS(status)) << std::hex << l.lcid;
        EXPECT_STREQ(icu, l.icuLocale) << std::hex << l.lcid;
        EXPECT_EQ(uloc_getLCID(l.icuLocale), l.lcid) << l.icuLocale;
    }
}

TEST(LocaleTable, RowsAreWholeAndAbbreviationsUnique) {
    std::set<std::string> abbreviations;
    EXPECT_GE(installedLocales().size(), 50u);
    for (const InstalledLocale& l : installedLocales()) {
        EXPECT_EQ(std::string(l.abbreviation).size(), 3u) << l.icuLocale;
        EXPECT_TRUE(abbreviations.insert(l.abbreviation).second) << l.abbreviation;
        EXPECT_GT(l.countryCode, 0) << l.icuLocale;
        EXPECT_GT(l.ansiCodePage, 0) << l.icuLocale;
        EXPECT_GT(l.oemCodePage, 0) << l.icuLocale;
        EXPECT_NE(std::string(l.englishLanguage), "") << l.icuLocale;
        EXPECT_NE(std::string(l.englishCountry), "") << l.icuLocale;
        // The sublanguage bits of the id must be set, so no row has a language-only id.
        EXPECT_NE(l.lcid & 0xFC00, 0u) << "a language-only id: " << l.icuLocale;
    }
}

TEST(LocaleTable, FindsByIdAndLanguage) {
    ASSERT_NE(findInstalledLocale(0x0409), nullptr);
    EXPECT_STREQ(findInstalledLocale(0x0409)->abbreviation, "ENU");
    EXPECT_STREQ(findInstalledLocale(0x0809)->abbreviation, "ENG");
    // findInstalledLocale matches exact ids only, so a language-only id, an id ICU maps elsewhere
    // and 0 find nothing.
    EXPECT_EQ(findInstalledLocale(0x0009), nullptr);
    EXPECT_EQ(findInstalledLocale(0x7C09), nullptr);
    EXPECT_EQ(findInstalledLocale(0), nullptr);
    // primaryLocaleOfLanguage takes a primary language number and returns that language's main
    // row, or null when it has none.
    EXPECT_EQ(primaryLocaleOfLanguage(0x09)->lcid, 0x0409u);
    EXPECT_EQ(primaryLocaleOfLanguage(0x0A)->lcid, 0x0C0Au); // not the traditional sort
    EXPECT_EQ(primaryLocaleOfLanguage(0x07)->lcid, 0x0407u);
    EXPECT_EQ(primaryLocaleOfLanguage(0x3F0), nullptr);
}

} // namespace
} // namespace vx::nls
