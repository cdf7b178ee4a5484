// The environment browse and form driven as the user does: inserting with the locale's
// defaults, writing the file from the browse and from the form, the extra messages.
#include <filesystem>

#include "platform/data/statements.h"
#include "platform/rtl/ini.h"
#include "vxev_fixture.h"

namespace vxev::test {
namespace {

namespace fs = std::filesystem;
using vx::rtl::BUTTON_CANCEL;
using vx::rtl::BUTTON_OK;
using vx::rtl::BUTTON_YES;

class EnvironmentTest : public VxevTest {
protected:
    void openBrowse() {
        startProgram();
        pressMenu("?ENVIRONMENTFILES");
        browse = driver.window("EnvB");
        ASSERT_NE(browse, 0u);
    }
    vx::ui::WindowId openForm(std::string_view button) {
        press(browse, button);
        return driver.window("EnvF");
    }
    std::vector<std::string> codes() { return column(browse, "?List", 0); }
    // Inserts the default environment of the system locale, or of the locale row named.
    void insertEnvironment(std::string_view country = {}) {
        auto form = openForm("?INSERT");
        if (!country.empty()) chooseLocale(form, country);
        press(form, "?OK");
    }
    void chooseLocale(vx::ui::WindowId form, std::string_view country) {
        auto names = column(form, "?LOCALELIST", 0);
        auto it = std::find(names.begin(), names.end(), country);
        ASSERT_NE(it, names.end()) << country;
        driver.selectRow(form, driver.control(form, "?LOCALELIST"),
                         static_cast<int>(it - names.begin()) + 1);
    }
    void closeAll() {
        if (browse && driver.findWindow("EnvB")) press(browse, "?CLOSE");
        endProgram();
    }
    vx::ui::WindowId browse = 0;
};

TEST_F(EnvironmentTest, InsertProposesTheSystemLocaleAndAChosenLocaleReplacesIt) {
    openBrowse();
    auto form = openForm("?INSERT");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(text(form, "?ENV:LANGUAGECODE"), "ENU");
    EXPECT_EQ(text(form, "?ENV:FULLMONTHNAME[1]"), "January");
    EXPECT_EQ(text(form, "?ENV:SHORTMONTHNAME[12]"), "Dec");
    EXPECT_EQ(text(form, "?ENV:AM"), "AM");
    EXPECT_EQ(text(form, "?ENV:PM"), "PM");
    EXPECT_EQ(text(form, "?ENV:ENVIRONMENTFILE"), inWork("ENU.env"));
    int selected = std::atoi(driver.property(form, driver.control(form, "?LOCALELIST"),
                                             vx::ui::PROP_Selected).c_str());
    ASSERT_GT(selected, 0);
    EXPECT_EQ(column(form, "?LOCALELIST", 2).at(static_cast<std::size_t>(selected - 1)), "0409");

    chooseLocale(form, "Germany");
    EXPECT_EQ(text(form, "?ENV:LANGUAGECODE"), "DEU");
    EXPECT_EQ(text(form, "?ENV:FULLMONTHNAME[1]"), "Januar");
    EXPECT_EQ(text(form, "?ENV:FULLMONTHNAME[3]"), "M\xE4rz");
    EXPECT_EQ(text(form, "?ENV:ENVIRONMENTFILE"), inWork("DEU.env"));
    press(form, "?OK");
    EXPECT_EQ(codes(), std::vector<std::string>{"DEU"});
    closeAll();
    // The stored record holds the locale id in decimal digits and the native language name.
    vx::data::RecordFile<EnvRecord> env(envLayout(), vx::data::fixedName(inWork("Env.tps")));
    vx::data::OPEN(env, 0x42);
    vx::data::SET(env);
    vx::data::NEXT(env);
    EXPECT_EQ(env.rec.LCID.str(), "1031");
    EXPECT_EQ(env.rec.LANGUAGE.str(), "Deutsch");
    EXPECT_EQ(env.rec.COUNTRY.str(), "Germany");
    vx::data::CLOSE(env);
}

TEST_F(EnvironmentTest, CreateFileFromTheBrowseWritesWhatTheRunTimeReadsBackAndReplacesTheOldFile) {
    openBrowse();
    insertEnvironment("Germany");
    std::ofstream(inWork("DEU.env"), std::ios::binary) << "CLAMSG2=old\r\nCLAMSG3=old\r\n";
    press(browse, "?CREATEFILE");
    runProcess();
    std::string bytes = readFile(inWork("DEU.env"));
    EXPECT_EQ(bytes.find("CLAMSG"), std::string::npos) << "only the second write is left";
    EXPECT_NE(bytes.find("CLAMONTH=\"Januar\",\"Februar\",\"M\xE4rz\""), std::string::npos) << bytes;
    vx::rtl::resetEnvironment();
    ASSERT_TRUE(vx::rtl::LOCALE(std::string_view(inWork("DEU.env"))));
    EXPECT_EQ(vx::rtl::environment().months[11], "Dezember");
    EXPECT_EQ(vx::rtl::environment().message(2), nullptr);
    closeAll();
}

TEST_F(EnvironmentTest, CreateFromTheFormSavesTheEditFirstAndADuplicateOrBlankTargetWritesNothing) {
    openBrowse();
    insertEnvironment();
    auto form = openForm("?CHANGE");
    driver.chooseTab(form, driver.control(form, "?SHEET"), driver.control(form, "?TAB:ERRORS1"));
    driver.type(form, driver.control(form, "?ENV:NOFILEERR"), "Nicht da");
    driver.expectMessage(BUTTON_OK, "Create Environment File: " + inWork("ENU.env"));
    press(form, "?CREATEFILE");
    runProcess();
    EXPECT_NE(readFile(inWork("ENU.env")).find("CLAMSG2=Nicht da\r\n"), std::string::npos);
    EXPECT_EQ(text(form, "?ENV:NOFILEERR"), "Nicht da") << "the form keeps what the user typed";
    press(form, "?CANCEL");

    // A second environment with the same code: refused, nothing written.
    form = openForm("?INSERT");
    driver.type(form, driver.control(form, "?ENV:ENVIRONMENTFILE"), inWork("second.env"));
    driver.expectMessage(BUTTON_OK); // the question
    driver.expectMessage(BUTTON_OK); // the duplicate key
    press(form, "?CREATEFILE");
    ASSERT_GE(driver.messages().size(), 3u);
    EXPECT_NE(driver.messages().back().text.find("Language Code Key"), std::string::npos)
        << driver.messages().back().text;
    EXPECT_FALSE(fs::exists(inWork("second.env")));

    // A blank target says so.
    driver.type(form, driver.control(form, "?ENV:ENVIRONMENTFILE"), "");
    driver.expectMessage(BUTTON_OK, "No environment file has been named.  Please enter its path first.");
    press(form, "?CREATEFILE");
    press(form, "?CANCEL");
    EXPECT_EQ(codes(), std::vector<std::string>{"ENU"});
    closeAll();
}

TEST_F(EnvironmentTest, AutoCollatingSequenceAsksOnlyWhenTheLanguageDiffersFromTheSystems) {
    vx::rtl::PUTINI("Intl", "sLanguage", "enu");
    openBrowse();
    auto form = openForm("?INSERT");
    auto drop = driver.control(form, "?ENV:COLLATINGDROP");
    driver.selectRow(form, drop, 3); // Auto, code ENU: no question
    std::string sequence = text(form, "?ENV:COLLATINGSEQUENCE");
    EXPECT_EQ(sequence.size(), 224u) << "the characters 32 to 255 in collating order";
    EXPECT_EQ(driver.property(form, drop, vx::ui::PROP_Selected), "3");

    chooseLocale(form, "Germany");
    driver.expectMessage(BUTTON_CANCEL, "The selected langauge does not match the system "
                                        "language: enu The resulting sequency may not be appropriate.");
    driver.selectRow(form, drop, 3);
    EXPECT_EQ(driver.property(form, drop, vx::ui::PROP_Selected), "4") << "Other";
    EXPECT_EQ(text(form, "?ENV:COLLATINGSEQUENCE"), sequence) << "filled all the same";
    EXPECT_EQ(driver.property(form, driver.control(form, "?ENV:COLLATINGSEQUENCE"),
                              vx::ui::PROP_Disable),
              "0")
        << "Other lets the user type";

    driver.selectRow(form, drop, 2); // Windows
    EXPECT_EQ(text(form, "?ENV:COLLATINGSEQUENCE"), "WINDOWS");
    driver.selectRow(form, drop, 1); // None
    EXPECT_EQ(text(form, "?ENV:COLLATINGSEQUENCE"), "");
    press(form, "?CANCEL");
    closeAll();
}

TEST_F(EnvironmentTest, CaseFillPairsTheCodePagesLowerCaseLettersWithTheirUpperCase) {
    openBrowse();
    auto form = openForm("?INSERT");
    driver.expectMessage(BUTTON_YES, "Press YES to use API upper and lower case functions.");
    press(form, "?CASEFILL");
    std::string lower = text(form, "?ENV:LOWERCASE");
    std::string upper = text(form, "?ENV:UPPERCASE");
    ASSERT_EQ(lower.size(), upper.size());
    EXPECT_EQ(lower.substr(0, 26), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(upper.substr(0, 26), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    auto at = lower.find('\xE4');
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(upper[at], '\xC4');
    press(form, "?CANCEL");
    closeAll();
}

} // namespace
} // namespace vxev::test
