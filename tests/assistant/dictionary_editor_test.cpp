// The dictionary editor: the rows of the current language code whatever the case they were
// stored in, the list filter (text, date, nothing found), insert while filtered, the key
// refusing a second entry, and the frame's commands while the editor is open.
#include "tests/assistant/assistant_fixture.h"

#include <algorithm>

#include "platform/data/dictionary_owner.h"
#include "platform/data/file.h"

namespace vxta::test {
namespace {

// Only the Open row stores this day as ADDED; every other row keeps 0.
constexpr std::int32_t kDay = 80000; // a day number the filter finds in no text

// Sets only the four fields the tests compare; the hot keys stay as a fresh DctRecord holds them.
DctRecord dct(std::string language, std::string lookup, std::string replacement,
              std::int32_t added = 0) {
    DctRecord r;
    r.LANGUAGE = language;
    r.LOOKUP = lookup;
    r.REPLACEMENT = replacement;
    r.ADDED = added;
    return r;
}

// "FRA" and "fra" interleave in the key's order; the codes around them ("fr", "frb") must
// stay out of the range.
const std::vector<DctRecord> kDictionary = {
    dct("fra", "Close", "Fermer"),   dct("FRA", "Open", "Ouvrir", kDay),
    dct("fra", "print", "Imprimer"), dct("FRA", "Save", "Enregistrer"),
    dct("fr", "Save", "Sauver"),     dct("frb", "Open", "Ouvrir frb"),
    dct("deu", "Save", "Speichern"), dct("Fra", "Zoom", "Zoomer"),
};

// Reads the file with no lock against the program, which may still hold it open; walking key 0
// with NEXT until an error gives the rows in key order, and an open error gives an empty list.
std::vector<DctRecord> readDictionary(const std::string& path) {
    data::RecordFile<DctRecord> f(dctLayout(), data::fixedName(path),
                                  [] { return data::dictionaryOwner(); });
    f.OPEN(data::mode::ReadOnly | data::mode::DenyNone);
    std::vector<DctRecord> out;
    if (rtl::ERRORCODE() != 0) return out;
    f.SET(f.key(0));
    for (f.NEXT(); rtl::ERRORCODE() == 0; f.NEXT()) out.push_back(f.rec);
    f.CLOSE();
    return out;
}

class DictionaryEditorTest : public AssistantTest {
protected:
    // The dictionary and language code go into the INI before the program starts, so it loads them
    // at start-up; each test then calls open() itself.
    void SetUp() override {
        dict = (workDir.parent_path() / "fr.ldf").string();
        writeDictionary(dict, kDictionary);
        putSetting("Dict File", dict);
        putSetting("sLanguage", "fra");
    }
    // Starts the program as well, so a test that opens the editor twice must end the program in
    // between.
    void open() {
        start();
        pressMenu("&Edit Dictionary File");
        e = driver.window("EditDictFile");
        list = driver.control(e, "?Browse:1");
    }
    std::vector<std::string> lookups() {
        std::vector<std::string> out;
        for (const auto& row : driver.rows(e, list)) out.push_back(row.at(0));
        return out;
    }
    void filterOn(const std::string& text) { AssistantTest::filterOn(e, text); }
    std::string filterButton() { return AssistantTest::filterButton(e); }
    // The texts the program looked up and did not find, as its interface-language file
    // holds them after the program ended.
    std::vector<std::string> collectedTexts() {
        std::vector<std::string> out;
        // The file is written when the program ends, so this is read only after exitProgram.
        for (const Entry& entry : readTypeFile(work("en_VXTA.ltf"))) out.push_back(entry.lookup);
        return out;
    }

    std::string dict;
    ui::WindowId e = 0;
    int list = 0;
};

// The key ignores case, so "print" sorts between Open and Save, and the rows of "fr", "frb" and
// "deu" fall outside the range of "fra".
const std::vector<std::string> kFrench = {"Close", "Open", "print", "Save", "Zoom"};

TEST_F(DictionaryEditorTest, TheLanguageCodeListsItsRowsInEveryCaseTheyWereStoredIn) {
    // Each pass starts and ends the program, so the second code is read afresh from the INI.
    for (const char* code : {"fra", "FRA"}) {
        SCOPED_TRACE(code);
        putSetting("sLanguage", code);
        open();
        EXPECT_EQ(lookups(), kFrench);
        EXPECT_EQ(driver.property(e, 0, ui::PROP_Text),
                  std::string("Browse the Dictionary File Language Code: ") + code);
        // From the last row back: the range holds at the other end too.
        driver.key(e, list, ui::EndKey);
        // Zoom is stored under "Fra", a third spelling of the code, and still ends the range.
        EXPECT_EQ(driver.rows(e, list).at(driver.rows(e, list).size() - 1).at(0), "Zoom");
        driver.close(e);
        EXPECT_EQ(exitProgram(), 0);
    }
}

TEST_F(DictionaryEditorTest, AFilterFindsTextAnywhereInARowAndTheDayNumberOfItsDate) {
    open();
    // "ferm" finds "Fermer" though the case differs; while the filter is on the button reads
    // "&Filter On", and a press switches it off and restores all five rows.
    filterOn("ferm"); // a replacement, in another case
    EXPECT_EQ(lookups(), (std::vector<std::string>{"Close"}));
    EXPECT_EQ(filterButton(), "&Filter On");
    driver.press(e, driver.control(e, "?FILTERBTN"));
    EXPECT_EQ(filterButton(), "&Filter Off");
    EXPECT_EQ(lookups(), kFrench);
    filterOn(std::to_string(kDay)); // the date, as its day number
    EXPECT_EQ(lookups(), (std::vector<std::string>{"Open"}));
    driver.press(e, driver.control(e, "?FILTERBTN"));
    filterOn("FRA"); // the language code: every row of the range
    EXPECT_EQ(lookups(), kFrench);
    driver.press(e, driver.control(e, "?FILTERBTN"));
}

TEST_F(DictionaryEditorTest, AFilterMatchingNothingSaysSoWithOnlyItsFixedPartLookedUp) {
    open();
    // The whole text is checked here, but the lookups below show that only "No Records match:"
    // went through the program's translation, without the search text after it.
    driver.expectMessage(rtl::BUTTON_OK, "No Records match: speichern");
    filterOn("speichern"); // another language's row
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].caption, "No Records");
    EXPECT_EQ(filterButton(), "&Filter Off");
    EXPECT_EQ(lookups(), kFrench);
    driver.close(e);
    EXPECT_EQ(exitProgram(), 0);
    std::vector<std::string> texts = collectedTexts();
    auto has = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has("No Records match:"));
    EXPECT_FALSE(has("No Records match: speichern"));
    EXPECT_TRUE(has("Browse the Dictionary File"));
    EXPECT_TRUE(has("Language Code:"));
}

TEST_F(DictionaryEditorTest, InsertingWhileFilteredSwitchesTheFilterOffAndShowsTheNewRow) {
    open();
    filterOn("ferm");
    // The filter is still on when the form opens; the assertions after OK show it switched off and
    // Quit placed between print and Save.
    driver.press(e, driver.control(e, "&Insert"));
    ui::WindowId form = driver.window("UpdateDictFile");
    EXPECT_EQ(rtl::clipped(driver.text(form, driver.control(form, "?ACTIONMESSAGE"))),
              "Record will be ADDED");
    EXPECT_EQ(driver.text(form, driver.control(form, "?DCT:LANGUAGE")), "fra"); // the range's
    driver.type(form, driver.control(form, "?DCT:LOOKUP"), "Quit");
    driver.type(form, driver.control(form, "?DCT:LUHOTKEY"), "Q");
    driver.type(form, driver.control(form, "?DCT:REPLACEMENT"), "Quitter");
    driver.press(form, driver.control(form, "OK"));
    EXPECT_EQ(driver.findWindow("UpdateDictFile"), nullptr);
    EXPECT_EQ(filterButton(), "&Filter Off");
    EXPECT_EQ(lookups(),
              (std::vector<std::string>{"Close", "Open", "print", "Quit", "Save", "Zoom"}));
    std::vector<DctRecord> stored = readDictionary(dict);
    auto quit = std::find_if(stored.begin(), stored.end(),
                             [](const DctRecord& r) { return r.LOOKUP.clip() == "Quit"; });
    ASSERT_NE(quit, stored.end());
    EXPECT_EQ(quit->LANGUAGE.view(), "fra");
    EXPECT_EQ(quit->LUHOTKEY.view(), "Q");
    EXPECT_EQ(quit->REPLACEMENT.clip(), "Quitter");
}

TEST_F(DictionaryEditorTest, ASecondEntryForTheSameTextInAnyCaseIsRefusedAndNothingIsLost) {
    open();
    driver.press(e, driver.control(e, "&Insert"));
    ui::WindowId form = driver.window("UpdateDictFile");
    // "FRA" with "SAVE" meets the stored "FRA" with "Save" under a key that ignores case, so OK is
    // refused with a message naming a duplicate.
    driver.type(form, driver.control(form, "?DCT:LANGUAGE"), "FRA");
    driver.type(form, driver.control(form, "?DCT:LOOKUP"), "SAVE");
    driver.type(form, driver.control(form, "?DCT:REPLACEMENT"), "Sauvegarder");
    driver.expectMessage(rtl::BUTTON_OK);
    driver.press(form, driver.control(form, "OK"));
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_NE(driver.messages()[0].text.find("duplicate"), std::string::npos)
        << driver.messages()[0].text;
    ASSERT_NE(driver.findWindow("UpdateDictFile"), nullptr); // the form stays for a mend
    driver.press(form, driver.control(form, "Cancel"));
    EXPECT_EQ(lookups(), kFrench);
    std::vector<DctRecord> stored = readDictionary(dict);
    // The count is unchanged, and the French Save keeps "Enregistrer" whatever case its code is
    // stored in.
    EXPECT_EQ(stored.size(), kDictionary.size());
    for (const DctRecord& r : stored)
        if (r.LOOKUP.clip() == "Save" && rtl::UPPER(r.LANGUAGE.view()) == "FRA") {
            EXPECT_EQ(r.REPLACEMENT.clip(), "Enregistrer");
        }
}

TEST_F(DictionaryEditorTest, ChangeAndDeleteWriteTheHighlightedRow) {
    open();
    // selectRow counts from 1, while rows() indexes from 0, so the same row is read back as at(2),
    // column 2 being its replacement.
    driver.selectRow(e, list, 3); // "print"
    driver.press(e, driver.control(e, "&Change"));
    ui::WindowId form = driver.window("UpdateDictFile");
    EXPECT_EQ(rtl::clipped(driver.text(form, driver.control(form, "?ACTIONMESSAGE"))),
              "Record will be CHANGED");
    driver.type(form, driver.control(form, "?DCT:REPLACEMENT"), "Imprimer...");
    driver.press(form, driver.control(form, "OK"));
    EXPECT_EQ(driver.rows(e, list).at(2).at(2), "Imprimer...");
    driver.selectRow(e, list, 1); // "Close"
    // The Yes answer is queued before Delete, whose confirmation would otherwise wait for a reply.
    driver.expectMessage(rtl::BUTTON_YES);
    driver.press(e, driver.control(e, "&Delete"));
    EXPECT_EQ(lookups(), (std::vector<std::string>{"Open", "print", "Save", "Zoom"}));
    EXPECT_EQ(readDictionary(dict).size(), kDictionary.size() - 1);
}

TEST_F(DictionaryEditorTest, TheFrameKeepsItsDictionaryAndLanguageCodeWhileTheEditorIsOpen) {
    open();
    // The frame updates its commands only on its timer, so a tick comes before the checks and
    // again after the editor closes.
    tick();
    const std::vector<std::string> locked = {"&Set Language Code",    "&New Dictionary File",
                                             "&Open Dictionary File", "&Edit Dictionary File",
                                             "?NEWDICTBUTTON",        "?OPENDICTBUTTON",
                                             "?EDITDICTBUTTON",       "?LANGUAGEBUTTON"};
    for (const std::string& command : locked)
        EXPECT_EQ(driver.property(frame(), driver.control(frame(), command), ui::PROP_Disable), "1")
            << command;
    // Printing the dictionary stays open while it is edited; only the commands that change the
    // dictionary or language code are locked.
    EXPECT_NE(driver.property(frame(), driver.control(frame(), "&Print Dictionary File"),
                              ui::PROP_Disable),
              "1");
    EXPECT_EQ(G_DICTEDITING, 1);
    driver.close(e);
    tick();
    EXPECT_EQ(G_DICTEDITING, 0);
    for (const std::string& command : locked)
        EXPECT_NE(driver.property(frame(), driver.control(frame(), command), ui::PROP_Disable), "1")
            << command;
    EXPECT_EQ(exitProgram(), 0);
}

} // namespace
} // namespace vxta::test
