// The control property editor over an application window, driven as the user drives it:
// its rows, in-place edits, the filter, saving, the exit question and the dictionary.
#include <gtest/gtest.h>

#include "engine/controls/property_editor.h"
#include "engine/locale/picture_locale.h"
#include "platform/abc/error_class.h"
#include "platform/data/dictionary_owner.h"
#include "platform/data/statements.h"
#include "platform/rtl/date.h"
#include "platform/rtl/error.h"
#include "platform/ui/resource.h"
#include "platform/ui/testdriver.h"
#include "tests/engine/engine_test_folder.h"

namespace vx::engine {
namespace {

using namespace vx::ui;

// Only the error object gets this name; ADDEQUATE and INITPROCEDURE get none, yet the saved
// records carry "Form".
constexpr std::string_view kFormProc = "Form";
constexpr const char* kLongEquate = "?ALONGEQUATENAMEOFTHIRTYCHARS1"; // 30 characters

// A control-file record as the editor wrote it, read back after the application ends.
struct Saved {
    std::string language, procedure, equate, value;
    LONG user, property, index;
};

class PropertyEditorTest : public test::EngineFolderTest {
protected:
    PropertyEditorTest() {
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
    }
    // The application: a form translated through the control file, the editor on a button.
    void start() {
        // The whole application runs on the platform thread. Its control file starts with one
        // user-0 German record for ?FILE, and the engine maps "&File" to "&Akte", which shows
        // again when that override is cleared.
        driver.start([this] {
            abc::ErrorClass errors;
            errors.SetProcedureName(kFormProc);
            VXPICCT pic;
            VXCTLCT ctl;
            ctl.INIT("ger", "enu", &errors, nullptr, nullptr, pic, 0);
            ctl.SETLANGUAGE("ger");
            ctl.VXSTRCT::ADDTRANSLATION("&File", "&Akte");
            ctl.VXSTRCT::ADDTRANSLATION("Save", "Sichern");
            ASSERT_EQ(ctl.openControlFile(), 0);
            ctl.controlFile().CLEAR();
            ctl.writeControlRecord(
                {"ger", std::string(kFormProc), "?FILE", "&Datei", 0, PROP_Text, 0});
            data::ADD(ctl.controlFile());
            {
                // A dictionary that knows "Save" (hot key "v") as "Speichern" (hot key "c").
                data::RecordFile<EditorDictRecord> dict(editorDictLayout(),
                                                        data::fixedName("VX_Dict.tps"),
                                                        data::fixedName(data::dictionaryOwner()));
                data::CREATE(dict);
                data::OPEN(dict);
                dict.rec.LANGUAGE = "ger";
                dict.rec.LOOKUP = "Save";
                dict.rec.LUHOTKEY = "v";
                dict.rec.REPLACEMENT = "Speichern";
                dict.rec.REPHOTKEY = "c";
                data::ADD(dict);
                data::CLOSE(dict);
            }
            Window w =
                window("P1$FORM", "Form")
                    .controls({prompt("&File").equate("?FILE"),
                               button("Sa&ve").equate("?SAVE").at(10, 20, 40, 14),
                               string("Total").equate(kLongEquate), entry("@n5").equate("?COUNT"),
                               button("&Edit").equate("?EDIT")})
                    .build();
            ctl.ADDEQUATE("", 0);
            for (int c : w.controls()) ctl.ADDEQUATE(w.property(c, PROP_Equate).text(), c);
            ctl.INITPROCEDURE();
            ctl.TRANSLATE(w);
            VXCTLEDITCT propertyEditor;
            propertyEditor.INIT(ctl);
            w.OPEN("Form");
            // Each press of ?EDIT runs the editor for language "GER" and user 5 until it closes,
            // and stores its return. The tests expect 1 after a save and 0 after leaving without
            // one.
            while (ACCEPT())
                if (EVENT() == EVENT_Accepted && FIELD() == w.feq("?EDIT"))
                    result = propertyEditor.EDITPROPS(w, "GER", 5);
            w.CLOSE();
            propertyEditor.KILL();
            ctl.KILLPROCEDURE();
            // What the control file holds for user 5 now.
            data::File& f = ctl.controlFile();
            data::SET(f);
            for (;;) {
                data::NEXT(f);
                if (rtl::ERRORCODE() != 0) break;
                const auto r = ctl.readControlRecord();
                if (r.user == 5)
                    saved.push_back({r.language, r.procedure, r.equate, r.replacement, r.user,
                                     r.property, r.index});
            }
            ctl.KILL();
        });
        form = driver.window("Form");
    }
    void openEditor() {
        driver.press(form, driver.control(form, "?EDIT"));
        // The handles are looked up again on every open because each opening shows a new editor
        // window.
        editor = driver.window("VXCTLEDITCT");
        list = driver.control(editor, "?List");
    }
    // The editor's row of an equate and property name, 1-based; 0 none.
    int rowOf(std::string_view equate, std::string_view property = "Text") {
        // Column 0 holds the equate, 2 the property name and 4 the value. Values are compared
        // clipped, and the first matching row wins.
        const auto rows = driver.rows(editor, list);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rtl::clipped(rows[i][0]) == equate && rtl::clipped(rows[i][2]) == property)
                return static_cast<int>(i + 1);
        return 0;
    }
    std::string valueOf(std::string_view equate, std::string_view property = "Text") {
        const int row = rowOf(equate, property);
        return row ? std::string(rtl::clipped(driver.rows(editor, list)[row - 1][4])) : "<none>";
    }
    // Double-clicks the value of a row and types into its edit control.
    void edit(std::string_view equate, std::string_view value) {
        const int row = rowOf(equate);
        ASSERT_NE(row, 0) << equate;
        // The double-click on column 4 opens the in-place edit control; Enter accepts what was
        // typed.
        driver.doubleClick(editor, list, row, 4);
        const int text = driver.control(editor, "?EditText");
        driver.type(editor, text, value, false);
        driver.key(editor, text, EnterKey);
    }
    const Saved* savedFor(std::string_view equate) const {
        for (const auto& s : saved)
            if (s.equate == equate) return &s;
        return nullptr;
    }

    TestDriver driver;
    WindowId form = 0;
    WindowId editor = 0;
    int list = 0;
    // 99 means EDITPROPS never returned.
    BYTE result = 99;
    std::vector<Saved> saved;
};

TEST_F(PropertyEditorTest, RowsShowOverridesAndTheSourcesWithoutOne) {
    start();
    openEditor();
    EXPECT_EQ(valueOf("?FILE"), "&Datei");
    // ?SAVE has no override, so its row shows this text in place of a value.
    EXPECT_EQ(valueOf("?SAVE"), "_NO REPLACEMENT_");
    const auto rows = driver.rows(editor, list);
    EXPECT_EQ(rows[rowOf("?SAVE") - 1][1], "5") << "a button's text is a prompt";
    EXPECT_EQ(rows[rowOf("?SAVE") - 1][5], std::to_string(0x0000FF)) << "red";
    EXPECT_EQ(rows[rowOf("?COUNT", "Picture") - 1][1], "11");
    // Selecting a row shows its source.
    driver.selectRow(editor, list, rowOf("?FILE"));
    // Status-bar part 2 shows the selected row's source; part 1 shows the language.
    EXPECT_EQ(driver.property(editor, 0, PROP_StatusText, 2), "&File");
    EXPECT_EQ(driver.property(editor, 0, PROP_StatusText, 1), "ger");
    driver.press(editor, driver.control(editor, "?Exit"));
    driver.close(form);
    driver.join();
    EXPECT_EQ(result, 0);
}

TEST_F(PropertyEditorTest, SavingWritesEveryChangeAndTheWindowShowsItAtOnce) {
    start();
    openEditor();
    // Clearing the value makes the engine's "&Akte" show on the form after the save.
    edit("?FILE", "");          // cleared: the engine's text again
    edit(kLongEquate, "Summe"); // a 30-character equate name
    edit("?SAVE", "&Sichern!");
    EXPECT_EQ(valueOf("?FILE"), "_NO REPLACEMENT_");
    EXPECT_EQ(driver.rows(editor, list)[rowOf("?FILE") - 1][5], std::to_string(0x008000))
        << "green: changed";
    // A filter that hides the changed "?SAVE" row.
    driver.press(editor, driver.control(editor, "?Filter"));
    const WindowId filter = driver.window("Filter");
    // The filter "summe" matches the row whose value is "Summe", so matching ignores case; that
    // leaves one row.
    driver.type(filter, driver.control(filter, "?Filter"), "summe");
    driver.press(filter, driver.control(filter, "?OK"));
    EXPECT_EQ(driver.rows(editor, list).size(), 1u);
    driver.press(editor, driver.control(editor, "?SaveChanges"));
    EXPECT_EQ(driver.text(form, driver.control(form, "?FILE")), "&Akte");
    EXPECT_EQ(driver.text(form, driver.control(form, "?SAVE")), "&Sichern!");
    EXPECT_EQ(driver.text(form, driver.control(form, kLongEquate)), "Summe");
    driver.close(form);
    driver.join();
    EXPECT_EQ(result, 1);
    ASSERT_NE(savedFor("?FILE"), nullptr);
    // The cleared value is written as a blank record.
    EXPECT_EQ(savedFor("?FILE")->value, "") << "a cleared value is written blank";
    EXPECT_EQ(savedFor("?FILE")->language, "ger");
    EXPECT_EQ(savedFor("?FILE")->procedure, "Form");
    ASSERT_NE(savedFor("?SAVE"), nullptr) << "a change the filter hid is saved";
    EXPECT_EQ(savedFor("?SAVE")->value, "&Sichern!");
    ASSERT_NE(savedFor(kLongEquate), nullptr) << "the equate name is saved whole";
    EXPECT_EQ(savedFor(kLongEquate)->value, "Summe");
}

TEST_F(PropertyEditorTest, ExitAfterAChangeAsksCancelKeepsNoDropsYesSaves) {
    start();
    openEditor();
    edit("?SAVE", "Sichern");
    // Cancel only closes the question; the changed row stays pending.
    driver.expectMessage(rtl::BUTTON_CANCEL, "Would you like to save changes made?");
    driver.press(editor, driver.control(editor, "?Exit"));
    EXPECT_NE(driver.findWindow("VXCTLEDITCT"), nullptr) << "Cancel: the editor stays";
    driver.expectMessage(rtl::BUTTON_NO);
    driver.press(editor, driver.control(editor, "?Exit"));
    EXPECT_EQ(driver.findWindow("VXCTLEDITCT"), nullptr);
    EXPECT_EQ(result, 0);
    // After No, result is 0 and the form keeps its source text.
    EXPECT_EQ(driver.text(form, driver.control(form, "?SAVE")), "Sa&ve") << "nothing applied";
    openEditor();
    edit("?SAVE", "Sichern");
    driver.expectMessage(rtl::BUTTON_YES);
    driver.press(editor, driver.control(editor, "?Exit"));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(driver.text(form, driver.control(form, "?SAVE")), "Sichern");
    driver.close(form);
    driver.join();
    // The No pass wrote nothing, so the one record is the Yes pass's.
    ASSERT_EQ(saved.size(), 1u) << "only Yes wrote";
    EXPECT_EQ(saved[0].value, "Sichern");
}

TEST_F(PropertyEditorTest, ClosingWithChangedRowsAsksTheExitQuestionEvenInAnOpenEdit) {
    start();
    openEditor();
    edit("?SAVE", "Sichern");
    // Escape (the window's close) inside an open in-place edit.
    driver.doubleClick(editor, list, rowOf("?FILE"), 4);
    // The typed value is not accepted, so only the earlier ?SAVE change counts as a change.
    driver.type(editor, driver.control(editor, "?EditText"), "Akte", false);
    driver.expectMessage(rtl::BUTTON_CANCEL, "Would you like to save changes made?");
    driver.close(editor);
    ASSERT_NE(driver.findWindow("VXCTLEDITCT"), nullptr) << "Cancel: the editor stays";
    EXPECT_EQ(valueOf("?SAVE"), "Sichern") << "the change is kept";
    driver.expectMessage(rtl::BUTTON_YES);
    driver.close(editor);
    EXPECT_EQ(driver.findWindow("VXCTLEDITCT"), nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(driver.text(form, driver.control(form, "?SAVE")), "Sichern");
    // Without a change the editor closes without asking.
    openEditor();
    driver.close(editor);
    EXPECT_EQ(driver.findWindow("VXCTLEDITCT"), nullptr);
    driver.close(form);
    driver.join();
    ASSERT_NE(savedFor("?SAVE"), nullptr);
    EXPECT_EQ(savedFor("?SAVE")->value, "Sichern");
    // Closing dropped the unaccepted typing.
    EXPECT_EQ(savedFor("?FILE"), nullptr) << "the open edit was not accepted";
}

TEST_F(PropertyEditorTest, InPlaceEditsMoveWithUpAndDownAndKeepTheirRules) {
    start();
    openEditor();
    const int editText = driver.control(editor, "?EditText");
    // Down accepts the value and opens the edit of the row below at once.
    const int first = rowOf("");              // the window's title
    ASSERT_EQ(rowOf(kLongEquate), first + 1); // a text row below it
    driver.doubleClick(editor, list, first, 4);
    driver.type(editor, editText, "Formular", false);
    driver.key(editor, editText, DownKey);
    EXPECT_EQ(valueOf(""), "Formular");
    EXPECT_EQ(driver.property(editor, list, PROP_Selected), std::to_string(first + 1));
    EXPECT_NE(driver.property(editor, editText, PROP_Hide), "1") << "the next row is in edit";
    EXPECT_EQ(driver.focus(editor), editText);
    // Up accepts and goes back to the row above, in edit.
    driver.type(editor, editText, "Summe", false);
    driver.key(editor, editText, UpKey);
    EXPECT_EQ(valueOf(kLongEquate), "Summe");
    EXPECT_EQ(driver.property(editor, list, PROP_Selected), std::to_string(first));
    EXPECT_EQ(driver.focus(editor), editText);
    // "0" in a text row clears it, as a blank does.
    driver.type(editor, editText, "0", false);
    driver.key(editor, editText, EnterKey);
    EXPECT_EQ(valueOf(""), "_NO REPLACEMENT_");
    EXPECT_EQ(driver.rows(editor, list)[first - 1][5], std::to_string(0x008000)) << "changed";
    // A value left by choosing another row is not taken.
    driver.doubleClick(editor, list, first + 1, 4);
    driver.type(editor, editText, "Ordner", false);
    // Choosing another row drops what was typed in the open edit.
    driver.selectRow(editor, list, rowOf("?SAVE"));
    EXPECT_EQ(valueOf(kLongEquate), "Summe");
    // A width below its source's is held at the source's (the spin's lower bound).
    driver.doubleClick(editor, list, rowOf("?SAVE", "Width"), 4);
    // The source width of ?SAVE is 40, so 25 is held at 40, while 55 is above the bound and kept.
    driver.type(editor, driver.control(editor, "?EditSpin"), "25", false);
    driver.key(editor, driver.control(editor, "?EditSpin"), EnterKey);
    EXPECT_EQ(valueOf("?SAVE", "Width"), "40");
    driver.doubleClick(editor, list, rowOf("?SAVE", "Width"), 4);
    driver.type(editor, driver.control(editor, "?EditSpin"), "55", false);
    driver.key(editor, driver.control(editor, "?EditSpin"), EnterKey);
    EXPECT_EQ(valueOf("?SAVE", "Width"), "55");
    // The changes are dropped, so nothing is saved.
    driver.expectMessage(rtl::BUTTON_NO);
    driver.press(editor, driver.control(editor, "?Exit"));
    driver.close(form);
    driver.join();
}

TEST_F(PropertyEditorTest, DictionaryLookupMovesTheHotKeyAndSynchronisingTeachesItWithTheDate) {
    // The fixed clock gives the dictionary record added by the sync a known ADDED value.
    driver.setClock(rtl::DATE(12, 17, 2026), 1);
    start();
    openEditor();
    // "Sa&ve" is looked up as "Save"; its translation takes the dictionary's hot key.
    driver.selectRow(editor, list, rowOf("?SAVE"));
    driver.press(editor, driver.control(editor, "?Lookup"));
    // The hot key "v" is taken out of "Sa&ve" for the lookup. The dictionary's hot key "c" is then
    // put into "Speichern".
    EXPECT_EQ(valueOf("?SAVE"), "Spei&chern");
    // Positions are numbers: never looked up.
    driver.selectRow(editor, list, rowOf("?SAVE", "XPos"));
    driver.press(editor, driver.control(editor, "?Lookup"));
    EXPECT_EQ(valueOf("?SAVE", "XPos"), "_NO REPLACEMENT_");
    // Synchronising teaches the dictionary the value of a source it lacks.
    edit("?FILE", "&Datei");
    // The dictionary has no entry for "&File", so the sync adds one. Both texts are stored without
    // "&", with their hot keys "F" and "D" kept apart.
    driver.press(editor, driver.control(editor, "?Sync"));
    driver.expectMessage(rtl::BUTTON_NO);
    driver.press(editor, driver.control(editor, "?Exit"));
    driver.close(form);
    driver.join();

    // The dictionary is read only after join, once the application has closed it.
    data::RecordFile<EditorDictRecord> dict(editorDictLayout(), data::fixedName("VX_Dict.tps"),
                                            data::fixedName(data::dictionaryOwner()));
    data::OPEN(dict);
    std::vector<std::string> records;
    data::SET(dict);
    for (;;) {
        data::NEXT(dict);
        if (rtl::ERRORCODE() != 0) break;
        records.push_back(dict.rec.LANGUAGE.str() + "|" + dict.rec.LOOKUP.str() + "|" +
                          dict.rec.LUHOTKEY.str() + "|" + dict.rec.REPLACEMENT.str() + "|" +
                          dict.rec.REPHOTKEY.str() + "|" + std::to_string(dict.rec.ADDED));
    }
    data::CLOSE(dict);
    EXPECT_EQ(records, (std::vector<std::string>{
                           "ger|Save|v|Speichern|c|0",
                           "ger|File|F|Datei|D|" + std::to_string(rtl::DATE(12, 17, 2026)),
                       }));
}

struct HotKeyCase {
    const char* text;
    const char* expectedText;
    const char* expectedKey;
    BYTE result;
};

TEST(PropertyEditorHotKeys, TakenOutAndPutBack) {
    VXCTLEDITCT editor;
    // GETHOTKEY removes a single "&" and returns the letter after it with 1. "&&" counts as a
    // literal ampersand and stays, and a "&" with nothing after it yields no key.
    const std::vector<HotKeyCase> taken = {
        {"&File", "File", "F", 1},
        {"Sa&ve", "Save", "v", 1},
        {"A && B", "A && B", "", 0}, // "&&" is an ampersand, no hot key
        {"&&Save &As", "&&Save As", "A", 1},
        {"Plain", "Plain", "", 0}, // no hot key: a blank one
        {"&", "&", "", 0},
    };
    for (const auto& c : taken) {
        std::string text = c.text;
        // The key starts as "x" so the cases returning 0 prove it is overwritten with a blank.
        std::string key = "x";
        EXPECT_EQ(editor.GETHOTKEY(text, key), c.result) << c.text;
        EXPECT_EQ(text, c.expectedText) << c.text;
        EXPECT_EQ(key, c.expectedKey) << c.text;
    }
    // PUTHOTKEY puts "&" before the given letter, for example "c" in "Speichern" gives
    // "Spei&chern". A letter that is not in the text, or a blank key, leaves the text as it is and
    // returns 0.
    const std::vector<HotKeyCase> put = {
        {"Datei", "&Datei", "D", 1},
        {"Speichern", "Spei&chern", "c", 1},
        {"Speichern", "Speichern", "X", 0}, // no such character
        {"Speichern", "Speichern", "", 0},
    };
    for (const auto& c : put) {
        std::string text = c.text;
        EXPECT_EQ(editor.PUTHOTKEY(text, c.expectedKey), c.result) << c.text;
        EXPECT_EQ(text, c.expectedText) << c.text;
    }
}

} // namespace
} // namespace vx::engine
