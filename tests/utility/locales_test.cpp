#include "utility/locale_text.h"
#include "utility/locales.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/nls/last_error.h"
#include "platform/nls/locale.h"
#include "platform/nls/locale_info.h"
#include "platform/nls/locale_table.h"

namespace vx::utility {
namespace {

const LocaleEntry* find(const std::vector<LocaleEntry>& list, std::string_view id) {
    for (const auto& e : list)
        if (e.LOCALEID.view() == id) return &e;
    return nullptr;
}

std::vector<LocaleEntry> listed(rtl::ULONG flags) {
    rtl::Queue<LocaleEntry> q;
    q.buffer.LOCALEID = "junk"; // an entry left from before is dropped
    q.ADD();
    GetLocales(q, flags);
    std::vector<LocaleEntry> out;
    for (std::size_t i = 1; i <= q.RECORDS(); ++i) {
        q.GET(i);
        out.push_back(q.buffer);
    }
    return out;
}

TEST(GetLocales, ListsTheInstalledLocalesByEnglishCountryName) {
    std::vector<LocaleEntry> list = listed(1);
    ASSERT_EQ(list.size(), nls::installedLocales().size());
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_LE(rtl::compareBytes(list[i - 1].LOCALENAME.view(), list[i].LOCALENAME.view()), 0);
    std::set<std::string> ids;
    for (const auto& e : list) {
        EXPECT_TRUE(ids.insert(e.LOCALEID.str()).second) << e.LOCALEID.str();
        ASSERT_EQ(e.LOCALEID.view().size(), 4u);
        for (char c : e.LOCALEID.view()) EXPECT_TRUE(std::isdigit(c) || (c >= 'A' && c <= 'F'));
    }
    struct Case {
        const char* id;
        const char* country;
        const char* abbreviation;
    };
    const Case cases[] = {
        {"0409", "United States", "ENU"}, {"0809", "United Kingdom", "ENG"},
        {"0407", "Germany", "DEU"},       {"040C", "France", "FRA"},
        {"0C0A", "Spain", "ESN"},         {"0410", "Italy", "ITA"},
        {"0413", "Netherlands", "NLD"},   {"0416", "Brazil", "PTB"},
        {"0411", "Japan", "JPN"},         {"0419", "Russia", "RUS"},
    };
    for (const Case& c : cases) {
        const LocaleEntry* e = find(list, c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_EQ(e->LOCALENAME.str(), c.country) << c.id;
        EXPECT_EQ(e->SLANGUAGE.str(), c.abbreviation) << c.id;
    }
}

TEST(GetLocales, NativeNamesAndSupportedLocales) {
    std::vector<LocaleEntry> native = listed(LOCALES_NATIVE);
    const LocaleEntry* de = find(native, "0407");
    ASSERT_NE(de, nullptr);
    EXPECT_EQ(de->LOCALENAME.str(), "Deutschland");
    // This system supports exactly the installed locales.
    EXPECT_EQ(listed(LOCALES_SUPPORTED).size(), nls::installedLocales().size());
}

// A caller's queue of its own record type is filled by field position.
struct Picked {
    rtl::String<25> country;
    rtl::String<3> language;
    rtl::CString<9> id;
    int mark = 7;
    static constexpr auto fields() {
        return std::tuple(&Picked::country, &Picked::language, &Picked::id, &Picked::mark);
    }
};

TEST(GetLocales, FillsACallersQueueByPosition) {
    rtl::Queue<Picked> q;
    GetLocales(q, 0);
    ASSERT_EQ(q.RECORDS(), nls::installedLocales().size());
    bool seen = false;
    for (std::size_t i = 1; i <= q.RECORDS(); ++i) {
        q.GET(i);
        if (q.buffer.id.view() == "0409") {
            seen = true;
            EXPECT_EQ(q.buffer.country.str(), "United States");
            EXPECT_EQ(q.buffer.language.str(), "ENU");
            EXPECT_EQ(q.buffer.mark, 7);
        }
    }
    EXPECT_TRUE(seen);
}

TEST(GetLocaleText, ValuesCutToFortyAndFields) {
    EXPECT_EQ(GetLocaleText(0x0407, nls::LOCALE_SENGCOUNTRY), "Germany");
    rtl::String<3> abbreviation;
    GetLocaleText(0x0809, nls::LOCALE_SABBREVLANGNAME, abbreviation);
    EXPECT_EQ(abbreviation.str(), "ENG");
    rtl::String<5> cut;
    GetLocaleText(0x0409, nls::LOCALE_SENGCOUNTRY, cut);
    EXPECT_EQ(cut.str(), "Unite");
    for (rtl::ULONG item = 1; item < 0x1011; ++item)
        EXPECT_LE(GetLocaleText(0x0419, item).size(), 40u) << item;
    EXPECT_EQ(GetLocaleText(0x7C09, nls::LOCALE_SENGCOUNTRY), ""); // not a locale
}

TEST(NlsErrorText, CodesAndTexts) {
    struct Case {
        rtl::ULONG last;
        rtl::SHORT code;
        const char* text;
    };
    const Case cases[] = {
        {87, 87, "Invalid Parameter"},
        {120, 120, "This function is only valid in Win32 mode."},
        {122, 122, "Insufficient Buffer"},
        {1004, 1004, "Invalid Flags"},
        {1009, 1009, "The configuration registry database is corrupt."},
        {0, 0, "Error: No NLS Error"},
        {5, 0, "Error: No NLS Error"},
        {0x10057, 87, "Invalid Parameter"}, // low 16 bits
    };
    for (const Case& c : cases) {
        nls::SetLastError(c.last);
        std::string text;
        EXPECT_EQ(NlsErrorText("ignored", &text), c.code) << c.last;
        EXPECT_EQ(text, c.text) << c.last;
        EXPECT_EQ(NlsErrorText("ignored"), c.code);
    }
    nls::SetLastError(0);
}

TEST(NlsErrorText, AfterAFailedLookUp) {
    GetLocaleText(0x7C09, nls::LOCALE_SENGCOUNTRY);
    EXPECT_EQ(NlsErrorText(""), 87);
    GetLocaleText(0x0409, nls::LOCALE_SENGCOUNTRY);
    EXPECT_EQ(NlsErrorText(""), 0);
}

} // namespace
} // namespace vx::utility
