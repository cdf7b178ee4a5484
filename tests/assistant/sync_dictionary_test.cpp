// The dictionary synchronisation from the language-file editor: what the walk does with each
// kind of entry, the translator's moves in the differences window and what OK writes, no
// window without differences, a blank language code, and the lists following a resize.
#include "tests/assistant/assistant_fixture.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/data/dictionary_owner.h"
#include "platform/data/file.h"
#include "platform/rtl/date.h"

namespace vxta::test {
namespace {

// The exact confirmation the program shows, misspelling included; "fra" is the code prepare writes
// by default.
const std::string kConfirm = "This procedure syncronizes the translation file with the dictionary "
                             "file using \"fra\" as the language code.  You may selectively "
                             "replace any conflicting translations at the end of the process.";

// A dictionary record read back with its fields clipped; added holds the record's ADDED day
// number.
struct DictEntry {
    std::string language, lookup, replacement, repHotKey;
    std::int32_t added = 0;
};

// Keyed by the clipped lookup text, so a later record with the same text but another language
// overwrites an earlier one. A file that fails to open gives an empty map, which the blank-code
// test reads as nothing written.
std::map<std::string, DictEntry> dictionaryByText(const std::string& path) {
    data::RecordFile<DctRecord> f(dctLayout(), data::fixedName(path),
                                  [] { return data::dictionaryOwner(); });
    f.OPEN(data::mode::ReadOnly | data::mode::DenyNone);
    std::map<std::string, DictEntry> out;
    if (rtl::ERRORCODE() != 0) return out;
    f.SET(f.key(0));
    // Positioned on key 0, then read with NEXT until ERRORCODE turns non-zero at the end of the
    // file.
    for (f.NEXT(); rtl::ERRORCODE() == 0; f.NEXT())
        out[std::string(f.rec.LOOKUP.clip())] = {std::string(f.rec.LANGUAGE.clip()),
                                                 std::string(f.rec.LOOKUP.clip()),
                                                 std::string(f.rec.REPLACEMENT.clip()),
                                                 std::string(f.rec.REPHOTKEY.clip()), f.rec.ADDED};
    f.CLOSE();
    return out;
}

DctRecord storedDct(std::string language, std::string lookup, std::string replacement,
                    std::string repHotKey = {}) {
    DctRecord r;
    r.LANGUAGE = language;
    r.LOOKUP = lookup;
    r.REPLACEMENT = replacement;
    r.REPHOTKEY = repHotKey;
    // Every prepared record carries 70000, so a record the synchronisation adds stands apart by
    // its TODAY() date.
    r.ADDED = 70000;
    return r;
}

class SyncTest : public AssistantTest {
protected:
    // Order matters: both files and both settings are written before start, since the program
    // reads Dict File and sLanguage when it comes up; the file is then opened and its editor kept
    // in e. An empty code serves the blank-code test.
    void prepare(const std::vector<Entry>& file, const std::vector<DctRecord>& dictionary,
                 const std::string& code = "fra") {
        dict = (workDir.parent_path() / "fr.ldf").string();
        writeDictionary(dict, dictionary);
        path = (workDir.parent_path() / "app.ltf").string();
        writeTypeFile(path, file);
        putSetting("Dict File", dict);
        putSetting("sLanguage", code);
        start();
        openLanguageFile(path);
        e = editor();
    }
    // Presses "A&uto Dictionary" and confirms; the differences window, if it opened.
    std::optional<ui::WindowId> synchronise() {
        driver.expectMessage(rtl::BUTTON_OK, kConfirm);
        driver.press(e, driver.control(e, "A&uto Dictionary"));
        if (!driver.findWindow("SyncDifferencesWindow")) return std::nullopt;
        return driver.window("SyncDifferencesWindow");
    }
    std::vector<std::string> column(ui::WindowId w, std::string_view list, std::size_t field) {
        std::vector<std::string> out;
        for (const auto& row : driver.rows(w, driver.control(w, list)))
            out.push_back(row.at(field));
        return out;
    }
    // The editor's rows: text -> replacement and its hot key.
    std::map<std::string, std::pair<std::string, std::string>> fileEntries() {
        std::map<std::string, std::pair<std::string, std::string>> out;
        for (const auto& row : driver.rows(e, driver.control(e, "?LIST")))
            out[row.at(0)] = {row.at(3), row.at(4)};
        return out;
    }
    // The editor is closed and the frame ticked, then the save question is answered No, so the
    // language file on disk stays as written.
    void finish() {
        driver.close(e);
        tick();
        driver.expectMessage(rtl::BUTTON_NO, "Save Changes to Language File?");
        EXPECT_EQ(exitProgram(), 0);
    }

    std::string dict, path;
    ui::WindowId e = 0;
};

// One entry of each kind the walk tells apart, and what becomes of it.
struct WalkCase {
    std::string lookup;
    std::string fileReplacement;
    std::optional<std::string> dictReplacement; // none: the dictionary lacks the text
    bool listed;
    std::string fileAfter;
    std::optional<std::string> dictAfter;
};

const std::vector<WalkCase> kWalkCases = {
    // The file's blank translation takes the dictionary's (and its hot key), unlisted.
    {"Blank in file", "", "Vide", false, "Vide", "Vide"},
    // Both translated, differently: listed, nothing written yet.
    {"Differs", "Mine", "Theirs", true, "Mine", "Theirs"},
    // Blank in the dictionary only: a difference as well.
    {"Blank in dict", "Fichier", "", true, "Fichier", ""},
    // The same on both sides: nothing.
    {"Equal", "Pareil", "Pareil", false, "Pareil", "Pareil"},
    // Unknown to the dictionary, translated in the file: added to the dictionary.
    {"New", "Nouveau", std::nullopt, false, "Nouveau", "Nouveau"},
    // Unknown and untranslated: nothing.
    {"Nothing", "", std::nullopt, false, "", std::nullopt},
};

TEST_F(SyncTest, EachKindOfEntryIsFilledAddedListedOrLeftAsItIs) {
    std::vector<Entry> file;
    std::vector<DctRecord> dictionary;
    for (const WalkCase& c : kWalkCases) {
        file.push_back({c.lookup, c.fileReplacement, "String"});
        // Stored in upper case: the walk's lower-case code finds it all the same.
        if (c.dictReplacement)
            dictionary.push_back(storedDct("FRA", c.lookup, *c.dictReplacement, "V"));
    }
    prepare(file, dictionary);
    auto window = synchronise();
    ASSERT_TRUE(window);
    // Only the two entries translated on both sides, or blank in the dictionary alone, are listed;
    // column 5 holds the dictionary's translation and column 10 the file's.
    EXPECT_EQ(column(*window, "?LIST1", 0), (std::vector<std::string>{"Blank in dict", "Differs"}));
    EXPECT_EQ(column(*window, "?LIST1", 5), (std::vector<std::string>{"", "Theirs"}));
    EXPECT_EQ(column(*window, "?LIST1", 10), (std::vector<std::string>{"Fichier", "Mine"}));
    EXPECT_TRUE(column(*window, "?LIST2", 0).empty());
    // Cancel drops the listed differences, but what the walk did already stays: the filled entry
    // counts as a change, and the new text is already in the dictionary.
    driver.press(*window, driver.control(*window, "Cancel"));
    EXPECT_EQ(G_LANGCHANGED, 1); // the filled entry
    auto entries = fileEntries();
    std::map<std::string, DictEntry> stored = dictionaryByText(dict);
    for (const WalkCase& c : kWalkCases) {
        SCOPED_TRACE(c.lookup);
        EXPECT_EQ(entries.at(c.lookup).first, c.fileAfter);
        // A count of 1 or 0 decides whether the record must exist at all before its replacement is
        // compared.
        ASSERT_EQ(stored.count(c.lookup), c.dictAfter ? 1u : 0u);
        if (c.dictAfter) {
            EXPECT_EQ(stored.at(c.lookup).replacement, *c.dictAfter);
        }
    }
    EXPECT_EQ(entries.at("Blank in file").second, "V");
    // Stored as "FRA" yet found, and the added record is written with the lower-case code and
    // dated today.
    EXPECT_EQ(stored.at("New").language, "fra"); // written in lower case
    EXPECT_EQ(stored.at("New").added, rtl::TODAY());
    finish();
}

TEST_F(SyncTest, MovedRightTheFileTakesTheDictionarysLeftTheDictionaryTakesTheFiles) {
    prepare({{"One", "Un (file)", "String"},
             {"Two", "Deux (file)", "String"},
             {"Three", "Trois (file)", "String"}},
            {storedDct("fra", "One", "Un (dict)", "U"), storedDct("fra", "Two", "Deux (dict)", "D"),
             storedDct("fra", "Three", "Trois (dict)", "T")});
    auto window = synchronise();
    ASSERT_TRUE(window);
    ui::WindowId w = *window;
    int list1 = driver.control(w, "?LIST1"), list2 = driver.control(w, "?LIST2");
    // The differences are listed in text order.
    ASSERT_EQ(column(w, "?LIST1", 0), (std::vector<std::string>{"One", "Three", "Two"}));
    // Rows count from 1. After One goes right, LIST1 holds Three, Two; Three goes right, LIST2
    // then holds One, Three, and row 2 sends Three back left, to the end of LIST1, so row 1 is Two
    // when Remove is pressed.
    driver.selectRow(w, list1, 1); // One: right
    driver.press(w, driver.control(w, "?ADDRIGHT"));
    driver.selectRow(w, list1, 1); // Three: right, then back left
    driver.press(w, driver.control(w, "?ADDRIGHT"));
    driver.selectRow(w, list2, 2);
    driver.press(w, driver.control(w, "?ADDLEFT"));
    driver.selectRow(w, list1, 1); // Two: removed, stays as it is on both sides
    driver.press(w, driver.control(w, "&Remove"));
    EXPECT_EQ(column(w, "?LIST1", 0), (std::vector<std::string>{"Three"}));
    EXPECT_EQ(column(w, "?LIST2", 0), (std::vector<std::string>{"One"}));
    // Rows are coloured again after each move: silver, white, ...
    EXPECT_EQ(column(w, "?LIST1", 2), (std::vector<std::string>{std::to_string(0xC0C0C0)}));
    // One count per side: Three makes the dictionary take the file's translation, One makes the
    // file take the dictionary's.
    driver.expectMessage(rtl::BUTTON_OK,
                         "1 Dictionary File Records will be updated with new translations.||"
                         "1 Translation File Records will be updated with new translations.");
    driver.press(w, driver.control(w, "OK"));
    EXPECT_EQ(driver.findWindow("SyncDifferencesWindow"), nullptr);
    auto entries = fileEntries();
    std::map<std::string, DictEntry> stored = dictionaryByText(dict);
    // Moved right (One), the file takes the dictionary's translation and hot key; moved left
    // (Three), the dictionary takes the file's; removed (Two), neither side changes.
    EXPECT_EQ(entries.at("One"), std::make_pair(std::string("Un (dict)"), std::string("U")));
    EXPECT_EQ(stored.at("One").replacement, "Un (dict)");
    EXPECT_EQ(entries.at("Three").first, "Trois (file)");
    EXPECT_EQ(stored.at("Three").replacement, "Trois (file)");
    EXPECT_EQ(entries.at("Two").first, "Deux (file)");
    EXPECT_EQ(stored.at("Two").replacement, "Deux (dict)");
    EXPECT_EQ(G_LANGCHANGED, 1);
    finish();
    // The counts were no part of the texts looked up.
    for (const Entry& text : readTypeFile(work("en_VXTA.ltf"))) {
        EXPECT_FALSE(text.lookup.starts_with("1 ")) << text.lookup;
        EXPECT_EQ(text.lookup.find("\"fra\""), std::string::npos) << text.lookup;
    }
}

// Cancel on OK's confirmation drops even a move already made: both sides keep their translations
// and nothing counts as changed.
TEST_F(SyncTest, CancellingTheConfirmationWritesNothingOnEitherSide) {
    prepare({{"One", "Un (file)", "String"}}, {storedDct("fra", "One", "Un (dict)")});
    auto window = synchronise();
    ASSERT_TRUE(window);
    driver.press(*window, driver.control(*window, "?ADDRIGHT"));
    driver.expectMessage(rtl::BUTTON_CANCEL);
    driver.press(*window, driver.control(*window, "OK"));
    EXPECT_EQ(fileEntries().at("One").first, "Un (file)");
    EXPECT_EQ(dictionaryByText(dict).at("One").replacement, "Un (dict)");
    EXPECT_EQ(G_LANGCHANGED, 0);
    finish();
}

// Remove empties the list, so OK only says there is nothing to synchronise and closes the window
// without writing.
TEST_F(SyncTest, EveryDifferenceRemovedOkSaysThereIsNothingAndWritesNothing) {
    prepare({{"One", "Un (file)", "String"}}, {storedDct("fra", "One", "Un (dict)")});
    auto window = synchronise();
    ASSERT_TRUE(window);
    driver.press(*window, driver.control(*window, "&Remove"));
    driver.expectMessage(rtl::BUTTON_OK, "There are no translation differences to syncronize.");
    driver.press(*window, driver.control(*window, "OK"));
    EXPECT_EQ(driver.findWindow("SyncDifferencesWindow"), nullptr);
    EXPECT_EQ(fileEntries().at("One").first, "Un (file)");
    EXPECT_EQ(dictionaryByText(dict).at("One").replacement, "Un (dict)");
    finish();
}

// Fill is only blank in the file, so the walk fills it without listing it; with no difference
// left, no window opens, yet the fill is kept.
TEST_F(SyncTest, WithoutDifferencesNoWindowOpens) {
    prepare({{"Same", "Pareil", "String"}, {"Fill", "", "String"}},
            {storedDct("fra", "Same", "Pareil"), storedDct("fra", "Fill", "Rempli")});
    EXPECT_FALSE(synchronise());
    EXPECT_EQ(fileEntries().at("Fill").first, "Rempli");
    finish();
}

// A blank code stops before the confirmation: the one message shown is the request for a code, and
// the dictionary stays empty.
TEST_F(SyncTest, ABlankLanguageCodeAsksForOneAndDoesNothing) {
    prepare({{"New", "Nouveau", "String"}}, {}, "");
    driver.expectMessage(rtl::BUTTON_OK,
                         "Please select a langauge from the language selection menu item.");
    driver.press(e, driver.control(e, "A&uto Dictionary"));
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].caption, "No Language Code Selected");
    EXPECT_TRUE(dictionaryByText(dict).empty());
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(SyncTest, TheListsShareTheWidthAndTheButtonsFollowTheBottomWhenTheWindowIsResized) {
    prepare({{"One", "Un (file)", "String"}}, {storedDct("fra", "One", "Un (dict)")});
    auto window = synchronise();
    ASSERT_TRUE(window);
    ui::WindowId w = *window;
    driver.resize(w, 600, 300);
    auto at = [&](std::string_view control, int property) {
        return std::stoi(driver.property(w, driver.control(w, control), property));
    };
    // (600 - 26) / 2 = 287: the lists share what is left of 600 and stand 300 - 18 = 282 high.
    const int listWidth = (600 - 26) / 2;
    EXPECT_EQ(at("?LIST1", ui::PROP_Width), listWidth);
    EXPECT_EQ(at("?LIST1", ui::PROP_Height), 300 - 18);
    EXPECT_EQ(at("?LIST2", ui::PROP_Width), listWidth);
    EXPECT_EQ(at("?LIST2", ui::PROP_Height), 300 - 18);
    // LIST2 starts at 600 - 287 - 2 = 311; the move buttons sit at 291 between the lists, Remove
    // at 307, OK at 476, Cancel at 538, and the bottom buttons at y 286.
    EXPECT_EQ(at("?LIST2", ui::PROP_Xpos), 600 - listWidth - 2);
    EXPECT_EQ(at("?ADDRIGHT", ui::PROP_Xpos), listWidth + 4);
    EXPECT_EQ(at("?ADDLEFT", ui::PROP_Xpos), listWidth + 4);
    EXPECT_EQ(at("?REMOVERIGHT", ui::PROP_Xpos), listWidth + 20);
    EXPECT_EQ(at("?OKBUTTON", ui::PROP_Xpos), 600 - 124);
    EXPECT_EQ(at("?CANCELBUTTON", ui::PROP_Xpos), 600 - 62);
    for (std::string_view button : {"?REMOVELEFT", "?REMOVERIGHT", "?OKBUTTON", "?CANCELBUTTON"})
        EXPECT_EQ(at(button, ui::PROP_Ypos), 300 - 14) << button;
    driver.press(w, driver.control(w, "Cancel"));
    finish();
}

} // namespace
} // namespace vxta::test
