// BrowseLTF and UpdateLTF: the rows each choice shows, icons, the "&Pictures" action on the
// project's own language file, the list filter and the form.
#include <algorithm>
#include <functional>
#include <map>

#include "language_file_fixture.h"
#include "platform/ui/properties.h"
#include "procedures/browse/vxsmb.h"
#include "tests/platform/data/damaged_file.h"
#include "utility/hex.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

// Rows chosen so that each choice tells a fault: a type spelled in another case ("Tooltip",
// "picture"), a picture entry that holds no picture ("Hello"), blank and filled replacements.
const std::vector<LtfEntry> kEntries{
    {"&File", "F", "&Datei", "D", "Menu"},     {"@d6", "", "", "", "Picture"},
    {"@n10.2", "", "", "", "Picture"},         {"@t4", "", "", "", "picture"},
    {"Cancel", "", "Abbrechen", "", "String"}, {"Close the window", "", "", "", "ToolTip"},
    {"E&xit", "x", "", "", "MenuItem"},        {"Hello", "", "", "", "Picture"},
    {"Name", "", "", "", "LBoxFmt"},           {"Open a file", "", "", "", "Tooltip"},
};

class BrowseLtfTest : public LanguageFileTest {
protected:
    BrowseLtfTest() {
        // The file is written before each test, so changes one test makes through the browse never
        // reach the next.
        projectFile = file("project.ltf");
        writeLanguageFile(projectFile, kEntries);
    }
    // BrowseLTF on a platform thread of its own whose PROJECTS record names the project's
    // file, as the project browse starts it.
    ui::WindowId open() {
        start([this] {
            ui::START([this] {
                PROJECTS().rec.PROJECT = "Demo";
                PROJECTS().rec.RESOURCEFILENAME = projectFile;
                vxsmb::BrowseLTF();
                // Read only once BrowseLTF returns, which happens after its window closes, so
                // tests look at it after closeBrowse has joined the thread.
                langFileAfter = G_LANGFILE.clip();
            });
        });
        // browse is 0 if no window appeared; each test asserts it is nonzero before using list or
        // any helper below.
        browse = driver.window("BrowseLTF");
        list = driver.control(browse, "?BROWSE:1");
        return browse;
    }
    std::vector<std::string> lookups() {
        std::vector<std::string> out;
        // Column 0 holds the lookup text. Rows come in the list's own order, and the expected row
        // vectors in the first test depend on that order.
        for (const auto& row : driver.rows(browse, list)) out.emplace_back(rtl::clipped(row.at(0)));
        return out;
    }
    // The entry-type radio of `value` in the toolbar's option.
    void chooseType(std::string_view value) {
        // Listed in the order of the toolbar's radios. The radio for a value is the option's
        // control number plus its 1-based place, so "Picture" at place 1 is option + 2 and "All"
        // is option + 1.
        static const std::vector<std::string_view> order{
            "All",      "Picture", "String",   "LBoxFmt", "Text",    "Message",
            "HelpItem", "ToolTip", "WinTitle", "Menu",    "MenuItem"};
        const auto at = std::find(order.begin(), order.end(), value) - order.begin();
        driver.press(browse, driver.control(browse, "?L:ENTRYTYPE") + static_cast<int>(at) + 1);
    }
    // Gives the 1-based row of a lookup in the list as shown now. Under a narrower type or filter
    // the same lookup can sit on another row.
    int rowOf(std::string_view lookup) {
        const auto all = lookups();
        return static_cast<int>(std::find(all.begin(), all.end(), lookup) - all.begin()) + 1;
    }
    void highlight(std::string_view lookup) { driver.selectRow(browse, list, rowOf(lookup)); }
    // The button counts as enabled whenever its Disable property is anything other than "1".
    bool picturesEnabled() {
        return driver.property(browse, driver.control(browse, "?PICBUTTON"), ui::PROP_Disable) !=
               "1";
    }
    std::string replacementOf(const std::string& path, std::string_view lookup) {
        for (const auto& e : readLanguageFile(path))
            if (e.lookup == lookup) return e.replacement;
        return "<none>";
    }
    // Joining after the close waits for the browse's thread to end, so its writes and
    // langFileAfter are complete before the checks that follow.
    void closeBrowse() {
        press(browse, "?CLOSE");
        driver.join();
    }

    std::string projectFile;
    std::string langFileAfter; // the browse's thread's language file once it closed
    ui::WindowId browse = 0;
    int list = 0;
};

// The cases run in order against one open browse, and each must match both the rows and the header
// of column 1.
TEST_F(BrowseLtfTest, ChoicesNarrowTheRowsAndNameTheFirstColumn) {
    open();
    ASSERT_NE(browse, 0u);
    EXPECT_EQ(lookups().size(), kEntries.size());
    struct Case {
        std::string_view type;
        bool noReplacement;
        std::vector<std::string> rows;
        std::string header;
    };
    const std::vector<Case> cases{
        {"Picture", false, {"@d6", "@n10.2", "Hello"}, "Clarion Picture Tokens"},
        // The type compares exactly: "Tooltip" is listed only under "All".
        {"ToolTip", false, {"Close the window"}, "Tips"},
        {"Menu", false, {"&File"}, "Menus"},
        {"Menu", true, {}, "Menus"},
        {"String", false, {"Cancel"}, "Strings"},
        {"String", true, {}, "Strings"},
        {"All",
         true,
         {"@d6", "@n10.2", "@t4", "Close the window", "E&xit", "Hello", "Name", "Open a file"},
         "All Source Strings"},
        {"MenuItem", true, {"E&xit"}, "Menu Items"},
        {"LBoxFmt", true, {"Name"}, "List Box Headers"},
        {"HelpItem", false, {}, "Help ID's"},
        {"WinTitle", false, {}, "Window Titles"},
        {"Message", false, {}, "Messages"},
        {"Text", false, {}, "Text"},
    };
    // The ?L:EMPTY toggle keeps its state between cases, so it is pressed only when a case wants
    // the other state. From false, the first "Menu" case keeps it off, the second switches it on,
    // and "String" switches it off again. Without a replacement, "All" drops "&File" and "Cancel",
    // leaving 8 of the 10 rows.
    bool noReplacement = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.noReplacement ? " without replacement" : ""));
        if (c.noReplacement != noReplacement) press(browse, "?L:EMPTY");
        noReplacement = c.noReplacement;
        chooseType(c.type);
        EXPECT_EQ(lookups(), c.rows);
        EXPECT_EQ(driver.property(browse, list, ui::PROPLIST_Header, 1), c.header);
    }
    closeBrowse();
}

TEST_F(BrowseLtfTest, EachRowShowsTheIconOfItsType) {
    open();
    ASSERT_NE(browse, 0u);
    std::map<std::string, std::string> icons;
    // Keyed by the clipped lookup, with column 1 holding the icon number. Types compare exactly,
    // so "picture" and "Tooltip" both get 0, which is no place in the 1-based icon list.
    for (const auto& row : driver.rows(browse, list)) icons[rtl::CLIP(row.at(0))] = row.at(1);
    const std::map<std::string, std::string> expected{
        {"&File", "2"},   {"@d6", "11"},
        {"@n10.2", "11"}, {"@t4", "0"}, // "picture" is no type of the table
        {"Cancel", "1"},  {"Close the window", "6"},
        {"E&xit", "3"},   {"Hello", "11"},
        {"Name", "8"},    {"Open a file", "0"}, // nor is "Tooltip"
    };
    EXPECT_EQ(icons, expected);
    const std::vector<std::string> files{
        "~STR.ICO",      "~MENU.ICO",    "~MENUITEM.ICO", "~MESSAGE.ICO", "~TEXT.ICO", "~TIP.ICO",
        "~WINTITLE.ICO", "~LBOXFMT.ICO", "~HELPITEM.ICO", "~QUEST.ICO",   "~PIC.ICO"};
    // The icon list is 1-based: "String" rows show 1 ("~STR.ICO") and "Picture" rows show 11
    // ("~PIC.ICO").
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(driver.property(browse, list, ui::PROP_IconList, static_cast<int>(i + 1)),
                  files[i]);
    EXPECT_EQ(driver.property(browse, driver.control(browse, "?FILTERBTN"), ui::PROP_Icon),
              "~FilterOff.ico");
    closeBrowse();
}

TEST_F(BrowseLtfTest, PicturesIsEnabledOnlyOnPictureRowsOfAnyCase) {
    open();
    ASSERT_NE(browse, 0u);
    for (const auto& e : kEntries) {
        SCOPED_TRACE(e.lookup);
        highlight(e.lookup);
        // Unlike the type radio, the button compares types case-insensitively. "@t4" of type
        // "picture" enables it, as does "Hello", which holds no picture.
        const bool picture = rtl::UPPER(e.type) == "PICTURE";
        EXPECT_EQ(picturesEnabled(), picture);
    }
    closeBrowse();
}

TEST_F(BrowseLtfTest, TheFilterListsOnlyRowsHoldingTheTextAndSwitchesOff) {
    open();
    ASSERT_NE(browse, 0u);
    press(browse, "?FILTERBTN");
    ui::WindowId ask = driver.window("UT:FilterWindow");
    ASSERT_NE(ask, 0u);
    // "datei" matches only "&File", through its replacement "&Datei". The filter therefore
    // searches the replacement column and does not require matching case.
    driver.type(ask, driver.control(ask, "?L:FILTER"), "datei");
    press(ask, "?OK");
    EXPECT_EQ(lookups(), (std::vector<std::string>{"&File"})) << "found in the replacement";
    EXPECT_EQ(text(browse, "?FILTERBTN"), "&Filter On");
    // The filter narrows whatever the type radio shows.
    chooseType("String");
    // "Cancel" is the only String row, and its replacement "Abbrechen" lacks the text, so the type
    // and the filter together leave nothing.
    EXPECT_EQ(lookups(), std::vector<std::string>{});
    chooseType("All");
    press(browse, "?FILTERBTN");
    EXPECT_EQ(lookups().size(), kEntries.size());
    EXPECT_EQ(text(browse, "?FILTERBTN"), "&Filter Off");
    closeBrowse();
}

TEST_F(BrowseLtfTest, PicturesWritesWhatTheLocalePictureEngineGivesForLocale0407) {
    savePictureSettings("0407", "0407", "1"); // 2-digit years
    open();
    ASSERT_NE(browse, 0u);
    highlight("@n10.2");
    press(browse, "?PICBUTTON");
    const std::string expected = enginePicture("@n10.2", 0x407, 0x407, 1);
    EXPECT_NE(expected, "@n10.2") << "the German picture differs from the source";
    // Each successful write gives one beep, which is how later tests tell a write from a refusal.
    EXPECT_EQ(driver.beeps().size(), 1u);
    // The list shows the new replacement at once.
    const auto rows = driver.rows(browse, list);
    // Column 3 holds the replacement, and it is re-read from the list right after the press.
    EXPECT_EQ(rtl::CLIP(rows.at(static_cast<std::size_t>(rowOf("@n10.2") - 1)).at(3)), expected);
    highlight("@d6");
    press(browse, "?PICBUTTON");
    closeBrowse();
    // Both written rows are checked on disk only after the browse closes.
    EXPECT_EQ(replacementOf(projectFile, "@n10.2"), expected);
    EXPECT_EQ(replacementOf(projectFile, "@d6"), enginePicture("@d6", 0x407, 0x407, 1));
    // This guards that the flag saved as "1" actually changes the engine's result, so a match here
    // proves the saved flag was used.
    EXPECT_NE(enginePicture("@d6", 0x407, 0x407, 1), enginePicture("@d6", 0x407, 0x407, 0))
        << "the saved flags count";
    EXPECT_EQ(replacementOf(projectFile, "@t4"), "") << "only the highlighted rows";
}

TEST_F(BrowseLtfTest, APictureRowWithoutAPictureIsLeftAsItIs) {
    savePictureSettings("0407", "0407", "0");
    open();
    ASSERT_NE(browse, 0u);
    highlight("Hello");
    ASSERT_TRUE(picturesEnabled());
    press(browse, "?PICBUTTON");
    // No beep means nothing was written. The row keeps its blank replacement on disk.
    EXPECT_TRUE(driver.beeps().empty());
    closeBrowse();
    EXPECT_EQ(replacementOf(projectFile, "Hello"), "");
}

// Saved settings without their locale keys name locale 0, the user's default; a saved locale
// without data says so and writes nothing, where the source token would otherwise stand as its
// own replacement.
TEST_F(BrowseLtfTest, SavedSettingsAreUsedWithoutTheWindowAndAnUnknownLocaleWritesNothing) {
    // With only the Setup key saved, the settings window is skipped and both locales are taken as
    // 0.
    rtl::PUTINI("VXSM", "Setup", "TRUE", "VXSM.ini");
    open();
    ASSERT_NE(browse, 0u);
    highlight("@n10.2");
    press(browse, "?PICBUTTON");
    EXPECT_EQ(driver.findWindow("UT:OpenPicFile"), nullptr) << "saved settings: no window";
    EXPECT_EQ(driver.beeps().size(), 1u);
    rtl::PUTINI("VXSM", "Primary  (Hex)", "FFFF", "VXSM.ini");
    highlight("@d6");
    // Queued before the press so that the message box the press raises is answered with OK.
    driver.expectMessage(rtl::BUTTON_OK);
    press(browse, "?PICBUTTON");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].text, "The locale could not be loaded: FFFF");
    // Still one beep: the failed locale added none, and "@d6" stays blank on disk.
    EXPECT_EQ(driver.beeps().size(), 1u);
    closeBrowse();
    EXPECT_EQ(replacementOf(projectFile, "@n10.2"), enginePicture("@n10.2", 0, 0, 0));
    EXPECT_EQ(replacementOf(projectFile, "@d6"), "");
}

// Without saved settings "&Pictures" asks through the settings window, which first asks for
// the language file: whatever happens there, the browse goes on with the project's file.
// A language file damaged as a failing disk or a broken index leaves it is refused as the
// browse opens it, with the damage named: no row of it is shown, nothing can be added.
TEST_F(BrowseLtfTest, ADamagedFileIsRefusedWithItsDamageNamed) {
    std::vector<LtfEntry> many;
    // 3000 rows make the file large enough for zeroPages to zero 20 pages. The assert on damage()
    // fails the test if the damage could not be applied.
    for (int i = 0; i < 3000; ++i)
        many.push_back({"Text " + std::to_string(100000 + i), "", "", "", "String"});
    const std::pair<const char*, std::function<bool()>> damages[] = {
        {"20 pages zeroed",
         [this] {
             auto bytes = data::test::readBytes(projectFile);
             const bool zeroed = data::test::zeroPages(bytes, 20) == 20;
             data::test::writeBytes(projectFile, bytes);
             return zeroed;
         }},
        {"the key's index out of order",
         [this] { return data::test::reverseIndexOrder(projectFile); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        // Each damage starts from a freshly written file, so the first damage does not carry into
        // the second.
        writeLanguageFile(projectFile, many);
        ASSERT_TRUE(damage());
        // The bytes and the message count are taken before the browse runs. Afterwards exactly one
        // more message and unchanged bytes are expected.
        const auto before = data::test::readBytes(projectFile);
        const std::size_t messages = driver.messages().size();
        driver.expectMessage(rtl::BUTTON_OK);
        // Started without ui::START and without a project name; only the file name is set.
        start([this] {
            PROJECTS().rec.RESOURCEFILENAME = projectFile;
            vxsmb::BrowseLTF();
        });
        // If the browse opens anyway, the test records how many rows it showed and closes it, so
        // the join below does not wait for a user.
        if (driver.findWindow("BrowseLTF")) {
            const ui::WindowId shown = driver.window("BrowseLTF");
            ADD_FAILURE() << "shown with "
                          << driver.rows(shown, driver.control(shown, "?BROWSE:1")).size()
                          << " rows";
            press(shown, "?CLOSE");
        }
        driver.join();
        ASSERT_EQ(driver.messages().size(), messages + 1);
        const std::string& told = driver.messages().back().text;
        EXPECT_NE(told.find("Invalid Data File"), std::string::npos) << told;
        EXPECT_NE(told.find(projectFile), std::string::npos) << "the file is named: " << told;
        EXPECT_TRUE(data::test::readBytes(projectFile) == before) << "written into";
    }
}

TEST_F(BrowseLtfTest, ACancelledFileDialogWritesNothingAndTheBrowseKeepsTheProjectsFile) {
    open();
    ASSERT_NE(browse, 0u);
    highlight("@n10.2");
    // A cancelled file dialog: no file is chosen, so no settings window opens and nothing is
    // written.
    driver.expectFileDialog(std::nullopt);
    press(browse, "?PICBUTTON");
    EXPECT_EQ(driver.findWindow("UT:OpenPicFile"), nullptr) << "no file, no window";
    EXPECT_TRUE(driver.beeps().empty());
    EXPECT_EQ(lookups().size(), kEntries.size()) << "the list still reads the project's file";
    // A change through the form goes to the project's file.
    highlight("Cancel");
    // The change form writes to the project's file, which shows the cancelled dialog did not
    // switch the browse's file.
    press(browse, "?CHANGE:2");
    ui::WindowId form = driver.window("UpdateLTF");
    ASSERT_NE(form, 0u);
    driver.type(form, driver.control(form, "?LTF:REPLACEMENT"), "Stornieren");
    press(form, "?OK");
    closeBrowse();
    EXPECT_EQ(replacementOf(projectFile, "Cancel"), "Stornieren");
    EXPECT_EQ(replacementOf(projectFile, "@n10.2"), "");
}

TEST_F(BrowseLtfTest, AnotherFileChosenInTheSettingsWindowIsNeverWritten) {
    const std::string other = file("other.ltf");
    writeLanguageFile(other, {{"@n10.2", "", "", "", "Picture"}});
    // Runs once closed with Exit and once confirmed. G_LANGFILEISOPEN is reset before each open so
    // both runs start alike.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "closed with Exit");
        G_LANGFILEISOPEN = 0;
        open();
        ASSERT_NE(browse, 0u);
        highlight("@n10.2");
        driver.expectFileDialog(other);
        if (confirm) driver.expectMessage(rtl::BUTTON_OK);
        press(browse, "?PICBUTTON");
        ui::WindowId settings = driver.window("UT:OpenPicFile");
        ASSERT_NE(settings, 0u);
        // The settings window shows the other file, yet the list keeps reading the project's file,
        // and langFileAfter is the project's file in both runs.
        EXPECT_EQ(text(settings, "?G:LANGFILE"), other);
        press(settings, confirm ? "?OKBUTTON" : "?CANCELBUTTON");
        EXPECT_EQ(lookups().size(), kEntries.size()) << "the list reads the project's file";
        EXPECT_EQ(driver.beeps().size(), confirm ? 1u : 0u);
        closeBrowse();
        EXPECT_EQ(langFileAfter, projectFile);
        EXPECT_EQ(replacementOf(other, "@n10.2"), "");
        if (confirm) {
            // On confirm, the locale the settings window saved is read back, converted with
            // HexToDec, and used for both locales with flag 0.
            const auto locale = rtl::GETINI("VXSM", "Primary  (Hex)", "", "VXSM.ini");
            EXPECT_EQ(
                replacementOf(projectFile, "@n10.2"),
                enginePicture("@n10.2", utility::HexToDec(locale), utility::HexToDec(locale), 0));
        } else {
            EXPECT_EQ(replacementOf(projectFile, "@n10.2"), "");
        }
    }
}

TEST_F(BrowseLtfTest, TheFormPrimesStringAndShowsHotKeysOnlyForTypesThatCarryThem) {
    open();
    ASSERT_NE(browse, 0u);
    press(browse, "?INSERT:2");
    ui::WindowId form = driver.window("UpdateLTF");
    ASSERT_NE(form, 0u);
    // For a new row the hot-key entry and the replacement hot-key prompt start hidden.
    EXPECT_EQ(property(form, "", ui::PROP_Text), "Adding a QZCON Record");
    EXPECT_EQ(property(form, "?LTF:LOOKUP", ui::PROP_Fill), std::to_string(0x8080FF));
    EXPECT_EQ(property(form, "?LTF:LUHOTKEY", ui::PROP_Hide), "1");
    EXPECT_EQ(property(form, "?LTF:REPHOTKEY:PROMPT", ui::PROP_Hide), "1");
    // "Menu" is the fifth radio of the entry type.
    driver.press(form, driver.control(form, "?LTF:ENTRYTYPE") + 5);
    EXPECT_EQ(property(form, "?LTF:LUHOTKEY", ui::PROP_Hide), "0");
    EXPECT_EQ(property(form, "?LTF:REPHOTKEY:PROMPT", ui::PROP_Hide), "0");
    driver.type(form, driver.control(form, "?LTF:LOOKUP"), "&Window");
    driver.type(form, driver.control(form, "?LTF:LUHOTKEY"), "W");
    driver.type(form, driver.control(form, "?LTF:REPLACEMENT"), "&Fenster");
    press(form, "?OK");
    EXPECT_EQ(driver.findWindow("UpdateLTF"), nullptr);
    // A duplicate text and type is refused and the form stays open.
    press(browse, "?INSERT:2");
    form = driver.window("UpdateLTF");
    ASSERT_NE(form, 0u);
    driver.type(form, driver.control(form, "?LTF:LOOKUP"), "Cancel");
    // "Cancel" with the default type already exists, so the OK is refused with a message, the form
    // stays open, and ?CANCEL closes it unsaved.
    driver.expectMessage(rtl::BUTTON_OK);
    press(form, "?OK");
    EXPECT_NE(driver.findWindow("UpdateLTF"), nullptr);
    press(form, "?CANCEL");
    closeBrowse();
    const auto entries = readLanguageFile(projectFile);
    EXPECT_NE(
        std::find(entries.begin(), entries.end(), LtfEntry{"&Window", "W", "&Fenster", "", "Menu"}),
        entries.end());
    // Only "&Window" was added, making 11 rows: the refused duplicate left no row.
    EXPECT_EQ(entries.size(), kEntries.size() + 1);
}

} // namespace
} // namespace vx::procedures::test
