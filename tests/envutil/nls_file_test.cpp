// NLS files from the program's window: the locale's values with the currency chosen, and the
// program's own locale untouched.
#include <filesystem>
#include <sys/stat.h>

#include "engine/locale/picture_locale.h"
#include "platform/rtl/ini.h"
#include "vxev_fixture.h"

namespace vxev::test {
namespace {

namespace fs = std::filesystem;

class NlsFileTest : public VxevTest {
protected:
    void openWindow() {
        startProgram();
        driver.advanceClock(800);
        pressMenu("?NLSFILES");
        nls = driver.window("CreateNlsFile");
        ASSERT_NE(nls, 0u);
    }
    // Searches column 2 of the list for the id and returns its row counted from 1, or 0 when it is
    // absent; an id in the third entry gives index 2 and so row 3.
    int rowOf(std::string_view list, std::string_view id) {
        auto ids = column(nls, list, 2);
        auto it = std::find(ids.begin(), ids.end(), id);
        return it == ids.end() ? 0 : static_cast<int>(it - ids.begin()) + 1;
    }
    // Fails with the id printed when it is not in the list; otherwise selects its row.
    void choose(std::string_view list, std::string_view id) {
        int row = rowOf(list, id);
        ASSERT_GT(row, 0) << id;
        driver.selectRow(nls, driver.control(nls, list), row);
    }
    // Returns the list's PROP_Selected text, which the test compares with a row number converted
    // to a string.
    std::string selected(std::string_view list) {
        return driver.property(nls, driver.control(nls, list), vx::ui::PROP_Selected);
    }
    // Collects the text before the first '=' on each line, in file order and keeping duplicates;
    // lines without '=' add nothing.
    static std::vector<std::string> keysOf(const std::string& path) {
        std::vector<std::string> keys;
        std::istringstream in(readFile(path));
        for (std::string line; std::getline(in, line);)
            if (auto eq = line.find('='); eq != std::string::npos)
                keys.push_back(line.substr(0, eq));
        return keys;
    }
    // Stays 0 until openWindow finds the CreateNlsFile window.
    vx::ui::WindowId nls = 0;
};

TEST_F(NlsFileTest, GermanWithSwissCurrencyWritesTheSwissCurrencyValuesAndItsCurrLcid) {
    openWindow();
    // A snapshot of the program's locale values before any choice, compared again once the file is
    // written.
    const vx::engine::NLSGT before = localeObject().IG;
    choose("?LOCALELIST", "0407");
    // Choosing locale 0407 moves the currency list's selection to 0407's own row.
    EXPECT_EQ(selected("?CURRENCYLIST"), std::to_string(rowOf("?CURRENCYLIST", "0407")))
        << "the currency follows the locale";
    choose("?CURRENCYLIST", "0807");

    // Cancelling the file dialog writes nothing.
    driver.expectFileDialog(std::nullopt);
    // This press gets the cancelled dialog.
    press(nls, "?CREATE");
    const std::string file = (root / "de.nls").string();
    driver.expectFileDialog(file);
    press(nls, "?CREATE");
    ASSERT_TRUE(fs::exists(file));
    // The comparison checks the order of the keys as well as which keys are present.
    EXPECT_EQ(
        keysOf(file),
        (std::vector<std::string>{
            "iLanguage",  "sAbbrevLangName", "sEngLanguage", "sLanguage",       "sNativeLangName",
            "iCountry",   "sEngCountry",     "sCountry",     "sNativeCtryName", "sList",
            "iMeasure",   "sDecimal",        "sThousand",    "iDigits",         "ilZero",
            "iNegNumber", "sCurrency",       "iCurrDigits",  "iCurrency",       "iNegCurrency",
            "sDate",      "sTime",           "sShortDate",   "sLongDate",       "iDate",
            "iTime",      "iTLZero",         "s1159",        "s2359",           "MonthStr",
            "MonStr",     "DayStr",          "AbbrevDayStr", "EntryFlags",      "DisplayFlags",
            "CurrLCID"}));
    auto value = [&](std::string_view key) { return vx::rtl::GETINI("Intl", key, "", file); };
    // A separate locale object built for 0x0807 supplies the currency values the file must hold.
    vx::engine::VXPICCT swiss;
    swiss.INIT(0x0807, 0, 0x0807);
    EXPECT_EQ(value("iLanguage"), "0407");
    // 0x0807 is 2055 in decimal, so CurrLCID is written in decimal while iLanguage holds the hex
    // text 0407.
    EXPECT_EQ(value("CurrLCID"), "2055");
    EXPECT_EQ(value("sCurrency"), swiss.IG.SCURRENCY.str());
    EXPECT_EQ(value("iCurrency"), std::to_string(swiss.IG.ICURRENCY));
    EXPECT_EQ(value("iNegCurrency"), std::to_string(swiss.IG.INEGCURRENCY));
    EXPECT_EQ(value("iCurrDigits"), std::to_string(swiss.IG.ICURRDIGITS));
    EXPECT_EQ(localeObject().IG, before) << "the program's own locale is put back";
    press(nls, "?CLOSE");
    endProgram();
}

TEST_F(NlsFileTest, ANewFileHasTheUmasksPermissionsAndAPipeIsRefusedSayingWhy) {
    struct Umask {
        // Sets umask 002 for this test; the destructor puts back the saved mask on every exit,
        // including a failed ASSERT.
        mode_t saved = ::umask(002);
        ~Umask() { ::umask(saved); }
    } umask;
    openWindow();
    choose("?LOCALELIST", "0407");
    const std::string file = (root / "de.nls").string();
    driver.expectFileDialog(file);
    press(nls, "?CREATE");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // A file created with mode 0666 under umask 002 gets 0664.
    EXPECT_EQ(st.st_mode & 07777, 0664u) << "as every program makes a new file";

    const std::string pipe = (root / "pipe.nls").string();
    // A FIFO at the chosen path; the expected message is answered with OK.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    driver.expectFileDialog(pipe);
    driver.expectMessage(vx::rtl::BUTTON_OK);
    press(nls, "?CREATE");
    ASSERT_FALSE(driver.messages().empty());
    const std::string said = driver.messages().back().text;
    EXPECT_NE(said.find("not a file"), std::string::npos) << said;
    EXPECT_NE(said.find(pipe), std::string::npos) << said;
    // lstat shows the pipe is still a FIFO and was not replaced by a regular file.
    ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    press(nls, "?CLOSE");
    endProgram();
}

} // namespace
} // namespace vxev::test
