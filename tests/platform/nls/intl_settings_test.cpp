// WIN.INI [Intl] sLanguage: the stored value, else the system locale's language.
#include "platform/nls/intl_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/nls/locale.h"
#include "platform/rtl/ini.h"
#include "tests/platform/data/temp_folder.h"

namespace vx::nls {
namespace {

// Points VX_INI_DIR at a fresh temporary folder for each test, so the INI reads and writes stay in
// that folder, and restores the earlier value afterwards. An earlier value that was empty is unset
// rather than restored.
class IntlSettingsTest : public ::testing::Test {
protected:
    IntlSettingsTest() {
        if (const char* old = std::getenv("VX_INI_DIR")) oldIni_ = old;
        setenv("VX_INI_DIR", folder_.file("").c_str(), 1);
    }
    ~IntlSettingsTest() override {
        // Clears the chosen system locale so later tests fall back to the environment.
        setSystemDefaultLCID(0);
        if (oldIni_.empty())
            unsetenv("VX_INI_DIR");
        else
            setenv("VX_INI_DIR", oldIni_.c_str(), 1);
    }

private:
    data::test::TempFolder folder_;
    std::string oldIni_;
};

TEST_F(IntlSettingsTest, MissingKeyIsTheSystemLocalesLanguageAStoredOneWins) {
    ASSERT_TRUE(setSystemDefaultLCID(0x0407));
    EXPECT_EQ(intlLanguage(), "DEU");
    ASSERT_TRUE(setSystemDefaultLCID(0x040C));
    EXPECT_EQ(intlLanguage(), "FRA");
    ASSERT_TRUE(rtl::PUTINI("Intl", "sLanguage", "enu"));
    EXPECT_EQ(intlLanguage(), "enu");
    // An empty stored value is returned as it is, not replaced by the locale's language.
    ASSERT_TRUE(rtl::PUTINI("Intl", "sLanguage", ""));
    EXPECT_EQ(intlLanguage(), "") << "a key stored empty reads blank";
}

} // namespace
} // namespace vx::nls
