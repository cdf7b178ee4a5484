// The preferences window on its own: its pages, Cancel, the language file of "Other".
#include "procedures/utility/vxsmu.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class SetupTest : public SourceManagerTest {
protected:
    void openSetup() {
        start(vxsmu::UT_Setup);
        w = driver.window("UT:Setup");
        ASSERT_NE(w, 0u);
    }
    void choosePage(int row) { driver.selectRow(w, driver.control(w, "?NAVLIST"), row); }
    bool shown(std::string_view control) { return property(w, control, ui::PROP_Hide) != "1"; }
    bool enabled(std::string_view control) { return property(w, control, ui::PROP_Disable) != "1"; }
    ui::WindowId w = 0;
};

TEST_F(SetupTest, TheNavigationListChoosesThePage) {
    openSetup();
    const auto rows = driver.rows(w, driver.control(w, "?NAVLIST"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rtl::CLIP(rows[0][0]), "Setup");
    EXPECT_EQ(rtl::CLIP(rows[3][0]), "Dictionary File");
    EXPECT_FALSE(shown("?SHEET")) << "only the list and the buttons at first";
    for (auto [row, tab] :
         {std::pair{2, "?LANGUAGETAB"}, {3, "?PROCESSINGTAB"}, {4, "?DICTIONARYTAB"}}) {
        choosePage(row);
        EXPECT_TRUE(shown("?SHEET"));
        EXPECT_EQ(property(w, "?SHEET", ui::PROP_Choice), std::to_string(driver.control(w, tab)));
    }
    choosePage(1);
    EXPECT_FALSE(shown("?SHEET"));
    press(w, "?CANCEL");
    driver.join();
}

TEST_F(SetupTest, CancelPutsEveryPreferenceBackAndWritesNothing) {
    openSetup();
    choosePage(3);
    driver.type(w, driver.control(w, "?G:LTFEXT"), "xyz");
    press(w, "?G:EXTRACTHOTKEYS");
    EXPECT_EQ(G_LTFEXT.clip(), "xyz");
    press(w, "?CANCEL");
    driver.join();
    EXPECT_EQ(G_LTFEXT.clip(), "ltf");
    EXPECT_EQ(G_EXTRACTHOTKEYS, 1);
    EXPECT_EQ(G_RESTART, 0);
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_EQ(ini("Setup", "LtfExt", "VXSM.INI"), "<missing>");
}

TEST_F(SetupTest, OtherLanguageEnablesTheFileChoiceAndKeepsTheNameOnCancel) {
    openSetup();
    choosePage(2);
    EXPECT_FALSE(enabled("?G:VXSMLF"));
    EXPECT_FALSE(enabled("?LOOKUPFILE"));
    press(w, "?OTHER");
    EXPECT_TRUE(enabled("?G:VXSMLF"));
    EXPECT_TRUE(enabled("?LOOKUPFILE"));
    const std::string before = G_VXSMLF.str();
    driver.expectFileDialog(std::nullopt);
    press(w, "?LOOKUPFILE");
    EXPECT_EQ(G_VXSMLF.str(), before) << "a cancelled dialog keeps the name";
    driver.expectFileDialog("/languages/mine.ltf");
    press(w, "?LOOKUPFILE");
    EXPECT_EQ(text(w, "?G:VXSMLF"), "/languages/mine.ltf");
    press(w, "?OK");
    driver.join();
    EXPECT_EQ(ini("Setup", "UserLanguage", "VXSM.INI"), "OTH");
    EXPECT_EQ(ini("Setup", "VxsmLF", "VXSM.INI"), "/languages/mine.ltf");
    EXPECT_EQ(GLOBALRESPONSE, 1);
}

} // namespace
} // namespace vx::procedures::test
