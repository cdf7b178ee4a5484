// The browse's parts driven through the headless driver: the toolbar's standard buttons,
// the pop-up menu of the list's right mouse button, an icon column, the form's history
// recall and a window position kept in an INI file.
#include "platform/abc/ini_class.h"
#include "platform/abc/toolbar.h"
#include "platform/abc/window_manager.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/listformat.h"
#include "sample/sample_fixture.h"

namespace vx::abc::sample {
namespace {

// With the toolbar shown, every button from kFirstToolbarButton to kLastToolbarButton must report
// the toolbar area, and Down starts enabled because Alpha has rows after it.
TEST_F(SampleProgramTest, ToolbarButtonsMoveTheHighlightAndRunTheBrowsesButtons) {
    globals().toolbar = true;
    openBrowse();
    for (int b = kFirstToolbarButton; b <= kLastToolbarButton; ++b)
        EXPECT_EQ(driver.property(browse, b, ui::PROP_Area), std::to_string(ui::AREA_ToolBar));
    EXPECT_EQ(driver.property(browse, Toolbar_Select, ui::PROP_Disable), "1")
        << "not a select request";
    EXPECT_EQ(driver.property(browse, Toolbar_Down, ui::PROP_Disable), "0");

    // Each Step pairs a toolbar button with the name expected highlighted after it; the steps run
    // in order, each starting where the one before left the highlight.
    struct Step {
        int button;
        const char* highlighted;
    };
    // Over the three rows Alpha, Beta, Gamma: Down goes to Beta, Bottom to Gamma, Down there stays
    // on Gamma, Top goes to Alpha, Up there stays on Alpha, PageDown reaches Gamma and PageUp
    // returns to Alpha.
    for (const Step& s :
         {Step{Toolbar_Down, "Beta"}, Step{Toolbar_Bottom, "Gamma"}, Step{Toolbar_Down, "Gamma"},
          Step{Toolbar_Top, "Alpha"}, Step{Toolbar_Up, "Alpha"}, Step{Toolbar_PageDown, "Gamma"},
          Step{Toolbar_PageUp, "Alpha"}}) {
        driver.press(browse, s.button);
        EXPECT_EQ(highlighted(), s.highlighted) << "after button " << s.button;
    }

    // Change and insert run the form; delete asks first.
    driver.press(browse, Toolbar_Down);
    // The highlight is on Beta after the Down above, so Change opens the form on Beta's record.
    driver.press(browse, Toolbar_Change);
    ui::WindowId form = driver.window("Project");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(rtl::clipped(driver.text(form, driver.control(form, "?PRJ:NAME"))), "Beta");
    press(form, "?CANCEL");
    // Insert opens the same form, told apart from Change only by its action text.
    driver.press(browse, Toolbar_Insert);
    form = driver.window("Project");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(rtl::clipped(driver.text(form, driver.control(form, "?ACTION"))), "Adding a Project");
    press(form, "?CANCEL");
    driver.press(browse, Toolbar_Top);
    // The answer is queued before Delete so the confirmation it raises gets Yes; Top first puts
    // the highlight on Alpha, leaving Beta and Gamma.
    driver.expectMessage(rtl::BUTTON_YES);
    driver.press(browse, Toolbar_Delete);
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "Gamma"}));
    closeBrowse();
}

TEST_F(SampleProgramTest, TheRightMouseButtonOpensTheBrowsesPopupAndItsChoicePressesTheButton) {
    openBrowse();
    driver.selectRow(browse, list, 3);
    // Choice 2 of the popup is Edit, so the right click on row 3 opens the form on Gamma.
    driver.expectPopup(2); // Add, Edit, Delete, -, Refresh
    driver.key(browse, list, ui::MouseRight);
    ui::WindowId form = driver.window("Project");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(rtl::clipped(driver.text(form, driver.control(form, "?PRJ:NAME"))), "Gamma");
    press(form, "?CANCEL");
    // Nothing chosen: nothing happens.
    driver.expectPopup(0);
    // With choice 0 queued, the right click must leave no form open.
    driver.key(browse, list, ui::MouseRight);
    EXPECT_EQ(driver.findWindow("Project"), nullptr);
    closeBrowse();
}

TEST_F(SampleProgramTest, AnIconColumnNamesItsIconsFromTheListsIconTable) {
    globals().icons = true;
    openBrowse();
    // Icons are read by their index in the list's table: 1 is KEEP and 2 is OTHER.
    EXPECT_EQ(driver.property(browse, list, ui::PROP_IconList, 1), "~KEEP.ICO");
    EXPECT_EQ(driver.property(browse, list, ui::PROP_IconList, 2), "~OTHER.ICO");
    EXPECT_EQ(driver.property(browse, list, ui::PROP_Icon, 1), "") << "not the control's icon";
    auto parsed = ui::parseListFormat(driver.property(browse, list, ui::PROP_Format));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed.format.columns.size(), 3u);
    const auto& note = parsed.format.columns[2];
    EXPECT_TRUE(note.icon);
    ASSERT_TRUE(note.iconField.has_value());
    // The note column names field 3 as the one whose value picks its icon from that table.
    EXPECT_EQ(*note.iconField, 3u) << "the field after the note";
    std::vector<std::string> icons;
    // Each held row gives the icon index from that field, in key order Alpha, Beta, Gamma.
    for (const auto& row : driver.rows(browse, list)) icons.push_back(row.at(*note.iconField));
    EXPECT_EQ(icons, (std::vector<std::string>{"2", "1", "1"})); // Alpha's note is "first"
    closeBrowse();
}

TEST_F(SampleProgramTest, TheRecallKeyCopiesTheLastWrittenRecordsFieldIntoTheFocusedOne) {
    openBrowse();
    // The first insert writes Delta with a note, which becomes the history the recall key reads.
    press(browse, "?INSERT");
    ui::WindowId form = driver.window("Project");
    driver.type(form, driver.control(form, "?PRJ:NAME"), "Delta");
    driver.type(form, driver.control(form, "?PRJ:NOTE"), "remember me");
    press(form, "?OK");
    ASSERT_EQ(driver.findWindow("Project"), nullptr);

    press(browse, "?INSERT");
    form = driver.window("Project");
    int note = driver.control(form, "?PRJ:NOTE");
    int name = driver.control(form, "?PRJ:NAME");
    // A new record's note starts as "new" until the recall key replaces it with the last written
    // note.
    EXPECT_EQ(rtl::clipped(driver.text(form, note)), "new");
    driver.key(form, note, kRecallKey);
    EXPECT_EQ(rtl::clipped(driver.text(form, note)), "remember me");
    // A field without history keeps what it has.
    driver.type(form, name, "Epsilon", false);
    driver.key(form, name, kRecallKey);
    EXPECT_EQ(rtl::clipped(driver.text(form, name)), "Epsilon");
    press(form, "?OK");
    // Epsilon sorts after Delta and before Gamma in the name order.
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Beta", "Delta", "Epsilon", "Gamma"}));
    closeBrowse();
    auto& p = projectFile();
    data::OPEN(p, 0x42);
    p.rec.NAME = "Epsilon";
    // The name is set before the GET, so key 1 finds the record by that name.
    data::GET(p, p.key(1));
    EXPECT_EQ(p.rec.NOTE.clip(), "remember me");
    data::CLOSE(p);
}

TEST_F(SampleProgramTest, TheBrowseOpensWhereTheUserLeftIt) {
    IniClass ini;
    ini.Init((folder / "sample.ini").string());
    globals().ini = &ini;
    openBrowse();
    // Before anything is stored, the browse opens at its design position, 0.
    EXPECT_EQ(driver.property(browse, 0, ui::PROP_Xpos), "0");
    driver.move(browse, 33, 44);
    driver.resize(browse, 320, 210);
    closeBrowse();
    // Closing writes the moved place and new size under the BrowseProjects section.
    EXPECT_EQ(ini.Fetch("BrowseProjects", "XPos"), "33");
    EXPECT_EQ(ini.Fetch("BrowseProjects", "Height"), "210");

    openBrowse();
    EXPECT_EQ(driver.property(browse, 0, ui::PROP_Xpos), "33");
    EXPECT_EQ(driver.property(browse, 0, ui::PROP_Ypos), "44");
    EXPECT_EQ(driver.property(browse, 0, ui::PROP_Width), "320");
    EXPECT_EQ(driver.property(browse, 0, ui::PROP_Height), "210");

    // Closed maximised: it opens maximised, over the size it is restored to.
    driver.resize(browse, 800, 500, true);
    closeBrowse();
    // Closed maximised, the stored width and height stay at the restored 320 x 210, and only
    // Maximize records the state.
    EXPECT_EQ(ini.Fetch("BrowseProjects", "Width"), "320");
    EXPECT_EQ(ini.Fetch("BrowseProjects", "Height"), "210");
    EXPECT_EQ(ini.Fetch("BrowseProjects", "Maximize"), "1");
    openBrowse();
    EXPECT_EQ(driver.property(browse, 0, ui::PROP_Maximize), "1");
    EXPECT_EQ(driver.property(browse, 0, ui::PROP_Width), "320");
    // Restored, then closed: it opens restored.
    driver.resize(browse, 800, 500, true);
    // Maximising and then resizing to 330 x 220 leaves the window restored, so that size is stored
    // with Maximize 0.
    driver.resize(browse, 330, 220);
    closeBrowse();
    EXPECT_EQ(ini.Fetch("BrowseProjects", "Width"), "330");
    EXPECT_EQ(ini.Fetch("BrowseProjects", "Maximize"), "0");
    openBrowse();
    EXPECT_EQ(driver.property(browse, 0, ui::PROP_Maximize), "0");
    closeBrowse();
}

} // namespace
} // namespace vx::abc::sample
