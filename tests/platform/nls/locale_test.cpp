/*
 * Checks which ids count as valid locales, how EnumSystemLocalesA lists and stops, and how the
 * system default locale is chosen. The order is a locale set by the program first, then the
 * VX_LCID setting, then LANG, then English (United States). EnvironmentScope scopes each variable
 * to one case.
 */
#include "platform/nls/last_error.h"
#include "platform/nls/locale.h"
#include "platform/nls/locale_table.h"

#include "nls_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vx::nls {
namespace {

using test::EnvironmentScope;

TEST(IsValidLocale, InstalledIdsOnly) {
    for (LCID id : {0x0409u, 0x0809u, 0x0C0Au, 0x040Au, 0x0411u, 0x0419u}) {
        EXPECT_TRUE(IsValidLocale(id, LCID_INSTALLED)) << std::hex << id;
        EXPECT_TRUE(IsValidLocale(id, LCID_SUPPORTED)) << std::hex << id;
    }
    // Language-only, defaults, an id ICU maps to another, one we do not have, a sort id.
    for (LCID id : {0x0009u, 0x0007u, 0u, 0x0400u, 0x0800u, 0x7C09u, 0x0417u, 0x10409u})
        EXPECT_FALSE(IsValidLocale(id, LCID_SUPPORTED)) << std::hex << id;
    // Rejecting an id is not an error: the last error stays ERROR_SUCCESS, unlike with the bad
    // flags below.
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    // Flags must be exactly LCID_INSTALLED or LCID_SUPPORTED; 0, both bits together and an unknown
    // bit are refused.
    for (ULONG flags : {0u, 3u, 4u}) {
        EXPECT_FALSE(IsValidLocale(0x0409, flags));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
    }
}

TEST(EnumSystemLocales, ListsTheInstalledLocalesAsEightDigits) {
    std::vector<std::string> ids;
    EXPECT_TRUE(EnumSystemLocalesA(
        [&](char* id) {
            ids.emplace_back(id);
            return true;
        },
        LCID_INSTALLED));
    ASSERT_EQ(ids.size(), installedLocales().size());
    // Ids come as eight upper-case hex digits in ascending order, so the first is the lowest
    // installed id.
    EXPECT_EQ(ids.front(), "00000401");
    EXPECT_NE(std::find(ids.begin(), ids.end(), "00000409"), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), "00000C0A"), ids.end());
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));

    std::vector<std::string> supported;
    EnumSystemLocalesA(
        [&](char* id) {
            supported.emplace_back(id);
            return true;
        },
        LCID_SUPPORTED);
    // LCID_SUPPORTED lists exactly the installed locales.
    EXPECT_EQ(supported, ids);
}

TEST(EnumSystemLocales, StopsWhenAskedAndRefusesBadArguments) {
    int calls = 0;
    // The callback returns false on its third call, which ends the enumeration; that still counts
    // as success.
    EXPECT_TRUE(EnumSystemLocalesA([&](char*) { return ++calls < 3; }, LCID_INSTALLED));
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(EnumSystemLocalesA([](char*) { return true; }, 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
    EXPECT_FALSE(EnumSystemLocalesA({}, LCID_INSTALLED));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(SystemDefaultLocale, SettingThenLangThenEnglish) {
    struct Case {
        const char* setting;
        const char* lang;
        LCID expected;
    };
    // A setting, with or without 0x, wins if it names an installed locale. Otherwise LANG's
    // language and country are used, ignoring any code set or modifier, with the language's
    // primary locale as fallback. C, POSIX, unknown or absent values give 0x0409.
    const Case cases[] = {
        {"0407", "fr_FR.UTF-8", 0x0407},
        {"0x0C0A", nullptr, 0x0C0A},
        {"7C09", "fr_FR.UTF-8", 0x040C}, // not installed: the setting is passed over
        {"zz", "fr_FR.UTF-8", 0x040C},
        {nullptr, "de_CH.UTF-8@euro", 0x0807},
        {nullptr, "de", 0x0407},
        {nullptr, "de_XX.UTF-8", 0x0407}, // a country we lack: the language's main locale
        {nullptr, "pt", 0x0416},
        {nullptr, "C", 0x0409},
        {nullptr, "POSIX", 0x0409},
        {nullptr, "xx_YY", 0x0409},
        {nullptr, nullptr, 0x0409},
    };
    for (const Case& c : cases) {
        EnvironmentScope setting("VX_LCID", c.setting);
        EnvironmentScope lang("LANG", c.lang);
        EXPECT_EQ(GetSystemDefaultLCID(), c.expected)
            << (c.setting ? c.setting : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST(SystemDefaultLocale, ChosenByTheProgram) {
    EnvironmentScope setting("VX_LCID", "0407");
    // A locale chosen by the program overrides VX_LCID. A language-only id is refused and leaves
    // the choice, and 0 clears it.
    EXPECT_TRUE(setSystemDefaultLCID(0x0411));
    EXPECT_EQ(GetSystemDefaultLCID(), 0x0411u);
    EXPECT_FALSE(setSystemDefaultLCID(0x0009));
    EXPECT_EQ(GetSystemDefaultLCID(), 0x0411u);
    EXPECT_TRUE(setSystemDefaultLCID(0));
    EXPECT_EQ(GetSystemDefaultLCID(), 0x0407u);
}

TEST(ResolveLocale, WhatAnIdStandsFor) {
    EnvironmentScope setting("VX_LCID", "0413");
    // 0 and both default ids resolve to the system default, a language-only id to its primary
    // locale, an installed id to itself, and anything else to 0.
    EXPECT_EQ(resolveLocale(0), 0x0413u);
    EXPECT_EQ(resolveLocale(LOCALE_USER_DEFAULT), 0x0413u);
    EXPECT_EQ(resolveLocale(LOCALE_SYSTEM_DEFAULT), 0x0413u);
    EXPECT_EQ(resolveLocale(0x0009), 0x0409u);
    EXPECT_EQ(resolveLocale(0x0809), 0x0809u);
    EXPECT_EQ(resolveLocale(0x7C09), 0u);
    EXPECT_EQ(resolveLocale(0x03FF), 0u);
}

} // namespace
} // namespace vx::nls
