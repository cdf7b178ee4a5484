// The language-file editor: type and filter choices, delete while filtered, Apply, the
// dictionary look-up, and the frame's close with the editor open.
#include "tests/assistant/assistant_fixture.h"

namespace vxta::test {
namespace {

// Only "Disk full" is translated; the types differ except for the two Messages and the two
// MenuItems.
const std::vector<Entry> kEntries = {
    {"Save", "", "MenuItem", "S", ""}, {"Save the file", "", "ToolTip"},
    {"File saved", "", "Message"},     {"Disk full", "Disque plein", "Message"},
    {"Open", "", "MenuItem", "O", ""}, {"Title", "", "WinTitle"},
};

class EditorTest : public AssistantTest {
protected:
    void SetUp() override {
        path = startEditing(kEntries);
        e = editor();
        list = driver.control(e, "?LIST");
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& row : driver.rows(e, list)) out.push_back(row.at(0));
        return out;
    }
    // The type radio of a type number (0 all, 1-9, 11 pictures).
    void chooseType(int number) {
        // For example, type 4 presses option + 5, and pictures (11) press option + 11.
        int option = driver.control(e, "?ITEMTOSHOW");
        driver.press(e, option + 1 + (number == 11 ? 10 : number));
    }
    void filterOn(const std::string& text) { AssistantTest::filterOn(e, text); }
    std::string filterButton() { return AssistantTest::filterButton(e); }

    std::string path;
    ui::WindowId e = 0;
    int list = 0;
};

TEST_F(EditorTest, ATypeChoiceShowsItsTypeAndAFilterMatchesAnyType) {
    EXPECT_EQ(texts().size(), kEntries.size());
    // Type 4 shows the two Message entries, sorted by text.
    chooseType(4);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Disk full", "File saved"}));
    // The filter overrides the type choice; switching it off brings back the type-4 list.
    filterOn("save"); // the text, whatever the type, in any case
    EXPECT_EQ(texts(), (std::vector<std::string>{"File saved", "Save", "Save the file"}));
    EXPECT_EQ(filterButton(), "&Filter On");
    driver.press(e, driver.control(e, "?FILTERBTN")); // off: the type choice again
    EXPECT_EQ(filterButton(), "&Filter Off");
    EXPECT_EQ(texts(), (std::vector<std::string>{"Disk full", "File saved"}));
    filterOn("plein"); // found in a replacement
    EXPECT_EQ(texts(), (std::vector<std::string>{"Disk full"}));
    driver.press(e, driver.control(e, "?FILTERBTN"));
    chooseType(0);
    EXPECT_EQ(texts().size(), kEntries.size());
}

TEST_F(EditorTest, AFilterMatchingNothingSaysSoOnceAndSwitchesOff) {
    driver.expectMessage(rtl::BUTTON_OK, "No Records match: zzz");
    // The message is expected once; the filter stays off and all six entries remain.
    filterOn("zzz");
    EXPECT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(filterButton(), "&Filter Off");
    EXPECT_EQ(texts().size(), kEntries.size());
}

TEST_F(EditorTest, DeletingWhileFilteredThenApplyKeepsEveryOtherEntry) {
    chooseType(4);
    // Row 2 of the filtered two-entry list is "File saved".
    driver.selectRow(e, list, 2); // "File saved"
    driver.expectMessage(rtl::BUTTON_YES, "Delete: Are you sure?");
    driver.press(e, driver.control(e, "&Delete"));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Disk full"}));
    // Apply writes the file and empties the changes, so Apply is disabled afterwards.
    driver.press(e, driver.control(e, "&Apply"));
    EXPECT_EQ(texts().size(), kEntries.size() - 1); // Apply shows every entry again
    std::vector<Entry> stored = readTypeFile(path);
    ASSERT_EQ(stored.size(), kEntries.size() - 1);
    for (const Entry& entry : stored) EXPECT_NE(entry.lookup, "File saved");
    EXPECT_EQ(driver.property(e, driver.control(e, "&Apply"), ui::PROP_Disable), "1");
}

TEST_F(EditorTest, ClosingTheFrameWithTheEditorFilteredSavesTheWholeFile) {
    filterOn("open");
    ASSERT_EQ(texts(), (std::vector<std::string>{"Open"}));
    driver.selectRow(e, list, 1);
    driver.press(e, driver.control(e, "&Change"));
    ui::WindowId form = driver.window("ChangeLangEntry");
    driver.type(form, driver.control(form, "?LFQ:REPLACEMENT"), "Ouvrir");
    driver.press(form, driver.control(form, "OK"));
    driver.expectMessage(rtl::BUTTON_YES, "Save Changes to Language File?");
    // Closing the frame asks about saving; Yes writes all six entries, not only the one the filter
    // shows.
    driver.close(frame());
    driver.join();
    // The program ended without exitProgram, so the flag is cleared here.
    running = false;
    std::vector<Entry> stored = readTypeFile(path);
    ASSERT_EQ(stored.size(), kEntries.size());
    for (const Entry& entry : stored)
        if (entry.lookup == "Open") {
            EXPECT_EQ(entry.replacement, "Ouvrir");
        }
}

} // namespace
} // namespace vxta::test

namespace vxta::test {
namespace {

// Runs on the base fixture: the dictionary holds one row for "Save", and zone 3 of the frame shows
// its file name in upper case.
TEST_F(AssistantTest, DictionaryLookUpFromTheEditorWhileTheFrameHoldsTheDictionary) {
    std::string dict = (workDir.parent_path() / "fr.ldf").string();
    DctRecord record;
    record.LANGUAGE = "fra";
    record.LOOKUP = "Save";
    record.REPLACEMENT = "Enregistrer";
    record.REPHOTKEY = "E";
    writeDictionary(dict, {record});
    std::string path = (workDir.parent_path() / "app.ltf").string();
    writeTypeFile(path, {{"Save", "", "MenuItem", "S", ""}, {"Quit", "", "MenuItem"}});
    putSetting("Dict File", dict);
    putSetting("sLanguage", "fra");
    start();
    EXPECT_EQ(zone(3), "FR.LDF");
    openLanguageFile(path);
    ui::WindowId e = editor();
    int list = driver.control(e, "?LIST");
    // The list sorts Quit before Save, so Save is row 2 to selectRow and index 1 to rows().
    driver.selectRow(e, list, 2); // "Save"
    driver.press(e, driver.control(e, "Dictionary &Lookup"));
    std::vector<std::string> row = driver.rows(e, list).at(1);
    EXPECT_EQ(row.at(3), "Enregistrer");
    EXPECT_EQ(row.at(4), "E");
    driver.selectRow(e, list, 1); // "Quit": not in the dictionary
    driver.expectMessage(rtl::BUTTON_OK, "Entry not found in dictionary");
    // Quit has no dictionary row, so the look-up answers a message and leaves the row as it was.
    driver.press(e, driver.control(e, "Dictionary &Lookup"));
    driver.close(e);
    tick();
    // Answering No leaves the file unsaved, and the program still ends with status 0.
    driver.expectMessage(rtl::BUTTON_NO, "Save Changes to Language File?");
    EXPECT_EQ(exitProgram(), 0);
}

} // namespace
} // namespace vxta::test

namespace vxta::test {
namespace {

TEST_F(EditorTest, EditingInPlaceChangesTheReplacementOfTheRowAndColumnPressed) {
    driver.doubleClick(e, list, 2, 3); // "File saved", its replacement
    int edit = driver.control(e, "?EDITINPLACESTRING");
    // The list's PROP_Edit for column 3 names the in-place edit control while it is open.
    EXPECT_EQ(driver.property(e, list, ui::PROP_Edit, 3), std::to_string(edit));
    driver.type(e, edit, "Fichier enregistre");
    // Typing ends the edit: the control is hidden, the row takes the text and G_LANGCHANGED is
    // set.
    EXPECT_EQ(driver.property(e, edit, ui::PROP_Hide), "1");
    EXPECT_EQ(driver.rows(e, list).at(1).at(3), "Fichier enregistre");
    EXPECT_EQ(G_LANGCHANGED, 1);
    // A double click on column 1 opens the change form for that row instead of editing in place.
    driver.doubleClick(e, list, 1, 1); // the text column opens the form
    ui::WindowId form = driver.window("ChangeLangEntry");
    EXPECT_EQ(rtl::clipped(driver.text(form, driver.control(form, "?LFQ:LOOKUP"))), "Disk full");
    driver.press(form, driver.control(form, "Cancel"));
    // Apply writes the replacement typed in place to the file.
    driver.press(e, driver.control(e, "&Apply"));
    for (const Entry& entry : readTypeFile(path))
        if (entry.lookup == "File saved") {
            EXPECT_EQ(entry.replacement, "Fichier enregistre");
        }
}

} // namespace
} // namespace vxta::test
