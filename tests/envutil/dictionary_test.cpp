// Dictionary maintenance: the two tabs, the list filter, the form's date.
#include <filesystem>

#include "platform/data/dictionary_owner.h"
#include "platform/data/statements.h"
#include "platform/rtl/date.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/picture.h"
#include "suitedata/records.h"
#include "vxev_fixture.h"

namespace vxev::test {
namespace {

using vx::rtl::BUTTON_OK;

class DictionaryTest : public VxevTest {
protected:
    void writeDictionary() {
        VxevTest::writeDictionary({{"deu", "Yes", "", "Ja", ""},
                                   {"deu", "No", "", "Nein", ""},
                                   {"fra", "Yes", "", "Oui", ""},
                                   {"FRA", "No", "", "Non", ""},
                                   {"FRA", "Help", "", "Aide", ""}});
    }
    void openBrowse() {
        startProgram();
        driver.advanceClock(800);
        pressMenu("?EDITDICTIONARY");
        browse = driver.window("BrowseDictionary");
        ASSERT_NE(browse, 0u);
    }
    std::vector<std::string> replacements() { return column(browse, "?Browse:1", 3); }
    void filterOn(const std::string& text) {
        press(browse, "?FILTERBTN");
        auto window = driver.window("UT:FilterWindow");
        driver.type(window, driver.control(window, "?FILTERTEXT"), text);
        press(window, "?OK");
    }
    void closeAll() {
        press(browse, "?CLOSE");
        endProgram();
    }
    vx::ui::WindowId browse = 0;
};

TEST_F(DictionaryTest, CurrentLanguagesListsTheLastListedRowsLanguageWhateverItsCase) {
    writeDictionary();
    openBrowse();
    EXPECT_EQ(replacements(), (std::vector<std::string>{"Nein", "Ja", "Aide", "Non", "Oui"}));
    driver.chooseTab(browse, driver.control(browse, "?SHEET"),
                     driver.control(browse, "?TAB:CURRENT"));
    EXPECT_EQ(replacements(), (std::vector<std::string>{"Aide", "Non", "Oui"}));
    EXPECT_EQ(
        driver.property(browse, driver.control(browse, "?TAB:CURRENT"), vx::ui::PROP_FontStyle),
        "700");
    driver.chooseTab(browse, driver.control(browse, "?SHEET"), driver.control(browse, "?TAB:ALL"));
    EXPECT_EQ(replacements().size(), 5u);
    closeAll();
}

TEST_F(DictionaryTest, FilterOnAndOffNoMatchCutToTwentyAndAnInsertSwitchesItOff) {
    writeDictionary();
    openBrowse();
    filterOn("oui");
    EXPECT_EQ(replacements(), std::vector<std::string>{"Oui"});
    EXPECT_EQ(text(browse, "?FILTERBTN"), "&Filter On");
    press(browse, "?FILTERBTN");
    EXPECT_EQ(replacements().size(), 5u);
    EXPECT_EQ(text(browse, "?FILTERBTN"), "&Filter Off");

    // A text longer than 20 characters is cut to 20; this one then matches nothing.
    driver.expectMessage(BUTTON_OK, "No Records match: Ouixxxxxxxxxxxxxxxxx");
    filterOn("Ouixxxxxxxxxxxxxxxxxxxxxx");
    EXPECT_EQ(replacements().size(), 5u) << "the filter is off again";

    filterOn("n");
    EXPECT_EQ(replacements(), (std::vector<std::string>{"Nein", "Non"}));
    press(browse, "?INSERT");
    auto form = driver.window("UpdateDictFile");
    EXPECT_EQ(vx::rtl::trimmed(driver.text(form, driver.control(form, "?DCT:ADDED"))),
              vx::rtl::trimmed(vx::rtl::FORMAT(
                  vx::rtl::Value(static_cast<long long>(vx::rtl::TODAY())), "@d4")));
    driver.type(form, driver.control(form, "?DCT:LANGUAGE"), "deu");
    driver.type(form, driver.control(form, "?DCT:LOOKUP"), "Cancel");
    driver.type(form, driver.control(form, "?DCT:REPLACEMENT"), "Abbrechen");
    press(form, "?OK");
    EXPECT_EQ(replacements().size(), 6u) << "the filter went off so the new row is seen";
    closeAll();
}

TEST_F(DictionaryTest, OpeningADictionaryWritesItsOwnEntryAndLeavesTheStartUpDefault) {
    writeDictionary();
    const std::string other = (root / "other.ldf").string();
    std::filesystem::copy_file(inWork("DictFile.ldf"), other);
    startProgram();
    driver.advanceClock(800);
    driver.expectFileDialog(other);
    pressMenu("?OPENDICTIONARY");
    EXPECT_EQ(vx::rtl::GETINI("DictFile", "Path", "", "vxev.INI"), other);
    EXPECT_EQ(vx::rtl::GETINI("Setup", "DictFile", "<none>", "vxev.INI"), "<none>")
        << "the setup window's default is the setup window's";
    // The dictionary opened is the one edited now; the next start takes the default again.
    pressMenu("?EDITDICTIONARY");
    browse = driver.window("BrowseDictionary");
    ASSERT_NE(browse, 0u);
    closeAll();
    startProgram();
    driver.advanceClock(800);
    EXPECT_EQ(G_DICTFILE.clip(), inWork("DictFile.ldf"));
    endProgram();
}

TEST_F(DictionaryTest, ABlankDictionaryPathRefusesTheBrowse) {
    std::filesystem::create_directories(work);
    vx::rtl::PUTINI("Setup", "DictFile", "", "vxev.INI");
    startProgram();
    driver.advanceClock(800);
    driver.expectMessage(BUTTON_OK, "No dictionary file has been specified.  Please select Setup "
                                    "from the File menu");
    pressMenu("?EDITDICTIONARY");
    EXPECT_EQ(driver.findWindow("BrowseDictionary"), nullptr);
    endProgram();
}

} // namespace
} // namespace vxev::test
