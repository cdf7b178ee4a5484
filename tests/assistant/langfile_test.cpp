// Opening, reading and writing language files through the frame's menus.
#include <sys/stat.h>

#include "assistant/langfile_queue.h"
#include "platform/data/file.h"
#include "tests/assistant/assistant_fixture.h"

namespace vxta::test {
namespace {

// Type cases for the reader: a known type, an unknown type, a blank type, a type in upper case,
// and one text stored under two types.
const std::vector<Entry> kTyped = {
    {"Picture text", "", "Picture"},
    {"Odd", "", "Whatever"},  // unknown type: String
    {"Blank type", "", ""},   // blank type: String
    {"Shout", "CRI", "MENU"}, // upper case counts
    {"Save", "Enregistrer", "Menu", "S", "E"},
    {"Save", "Sauver", "ToolTip"}, // one text under two types
};

class LangFileTest : public AssistantTest {
protected:
    // The editor's rows: text, icon number, replacement.
    std::vector<std::tuple<std::string, std::string, std::string>> editorRows() {
        // Takes columns 0, 1 and 3 of each list row; column 2 is not compared.
        std::vector<std::tuple<std::string, std::string, std::string>> out;
        for (const auto& row : driver.rows(editor(), driver.control(editor(), "?LIST")))
            out.emplace_back(row.at(0), row.at(1), row.at(3));
        return out;
    }
};

TEST_F(LangFileTest, ATypedFileOpensWithItsTypesAndStartsTheEditor) {
    std::string path = (workDir.parent_path() / "app.ltf").string();
    writeTypeFile(path, kTyped);
    start();
    openLanguageFile(path);
    ASSERT_NE(driver.findWindow("EditLangFile"), nullptr);
    using Row = std::tuple<std::string, std::string, std::string>;
    // Rows sort by text, then by type for the two "Save" entries. The icons seen: String shows 1
    // (this covers "Odd" and "Blank type"), Picture shows 11, Menu and MENU both show 2, and
    // ToolTip shows 6.
    EXPECT_EQ(editorRows(), (std::vector<Row>{{"Blank type", "1", ""},
                                              {"Odd", "1", ""},
                                              {"Picture text", "11", ""},
                                              {"Save", "2", "Enregistrer"},
                                              {"Save", "6", "Sauver"},
                                              {"Shout", "2", "CRI"}}));
    // The status bar's second zone shows the file name in upper case.
    EXPECT_EQ(zone(2), "APP.LTF");
    EXPECT_EQ(setting("LastFile"), path);
    // A typed file records LastType 2, while the string file below records 1.
    EXPECT_EQ(setting("LastType"), "2");
    driver.close(editor());
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(LangFileTest, AStringFileOpensAsStringsAndADictionaryIsRefused) {
    std::string strings = (workDir.parent_path() / "app.str").string();
    writeStringFile(strings, {{"Open", "Ouvrir"}, {"Close", "Fermer"}});
    std::string dictionary = (workDir.parent_path() / "dict.ldf").string();
    // A dictionary with no records, which is still not a language file.
    writeDictionary(dictionary, {});
    start();
    driver.expectFileDialog(dictionary);
    // The expected message names the refused file; each '|' in the text starts a new line.
    driver.expectMessage(rtl::BUTTON_OK,
                         "You Attempted to open a file that|is not a Language file||File: " +
                             dictionary);
    pressMenu("&Open Language File");
    EXPECT_EQ(driver.findWindow("EditLangFile"), nullptr);
    EXPECT_EQ(zone(2), "No Language File Loaded");
    driver.expectFileDialog(std::nullopt); // Cancel: nothing loaded
    pressMenu("&Open Language File");
    EXPECT_EQ(zone(2), "No Language File Loaded");
    // After the refusal and the cancel, a real string file still opens.
    openLanguageFile(strings);
    ASSERT_NE(driver.findWindow("EditLangFile"), nullptr);
    using Row = std::tuple<std::string, std::string, std::string>;
    // Every string-file row shows icon 1, in text order.
    EXPECT_EQ(editorRows(), (std::vector<Row>{{"Close", "1", "Fermer"}, {"Open", "1", "Ouvrir"}}));
    EXPECT_EQ(setting("LastType"), "1");
    // A string file has no hot keys: the form disables them.
    ui::WindowId e = editor();
    driver.press(e, driver.control(e, "&Change"));
    ui::WindowId form = driver.window("ChangeLangEntry");
    EXPECT_EQ(driver.property(form, driver.control(form, "?LFQ:REPHOTKEY"), ui::PROP_Disable), "1");
    EXPECT_EQ(driver.property(form, driver.control(form, "?LFQ:LUHOTKEY"), ui::PROP_Disable), "1");
    // Cancel leaves the form without changing the entry.
    driver.press(form, driver.control(form, "Cancel"));
    driver.close(e);
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(LangFileTest, SavingWithoutAChangeLeavesTheBytesAndAChangeIsWrittenWhole) {
    std::string path = (workDir.parent_path() / "app.ltf").string();
    writeTypeFile(path, kTyped);
    // The bytes are taken before any run, for the unchanged-file check at the end of the first
    // run.
    std::string before = fileBytes(path);
    start();
    openLanguageFile(path);
    driver.close(editor());
    EXPECT_EQ(
        driver.property(frame(), driver.control(frame(), "&Save Language File"), ui::PROP_Disable),
        "1");
    EXPECT_EQ(exitProgram(), 0);
    // Leaving the program without changes did not rewrite the file.
    EXPECT_EQ(fileBytes(path), before);

    driver.expectMessage(rtl::BUTTON_NO); // the last file is offered at start
    start();
    openLanguageFile(path);
    ui::WindowId e = editor();
    int list = driver.control(e, "?LIST");
    // The rows are in the editor's sorted order, where row 2 is "Odd" after "Blank type".
    driver.selectRow(e, list, 2); // "Odd"
    driver.press(e, driver.control(e, "&Change"));
    ui::WindowId form = driver.window("ChangeLangEntry");
    driver.type(form, driver.control(form, "?LFQ:REPLACEMENT"), "Bizarre");
    driver.press(form, driver.control(form, "OK"));
    driver.close(e);
    // The tick lets the editor's close settle before Save is pressed.
    tick();
    pressMenu("&Save Language File");
    // Expected starts from the file as written before the save, then takes the edit and the
    // reader's type changes.
    std::vector<Entry> expected = readTypeFile(path);
    for (Entry& entry : expected)
        if (entry.lookup == "Odd") entry.replacement = "Bizarre";
    // The reader made the unknown and blank types String, and so they were written.
    for (Entry& entry : expected)
        if (entry.lookup == "Odd" || entry.lookup == "Blank type") entry.type = "String";
    EXPECT_EQ(exitProgram(), 0);
    std::vector<Entry> after = readTypeFile(path);
    // Same count as written, so neither "Save" entry was lost or merged.
    ASSERT_EQ(after.size(), kTyped.size());
    EXPECT_EQ(after, expected);
}

TEST_F(LangFileTest, AFileThatCannotBeWrittenKeepsItsBytesAndTheChange) {
    std::string path = (workDir.parent_path() / "app.ltf").string();
    writeTypeFile(path, kTyped);
    start();
    openLanguageFile(path);
    ui::WindowId e = editor();
    // Row 1 is "Blank type", the first entry in key order.
    driver.selectRow(e, driver.control(e, "?LIST"), 1);
    driver.press(e, driver.control(e, "&Change"));
    ui::WindowId form = driver.window("ChangeLangEntry");
    driver.type(form, driver.control(form, "?LFQ:REPLACEMENT"), "Vide");
    driver.press(form, driver.control(form, "OK"));
    ::chmod(path.c_str(), 0444);
    // The bytes are taken after the file became read-only and before the save attempt.
    std::string before = fileBytes(path);
    driver.expectMessage(rtl::BUTTON_OK);
    driver.press(e, driver.control(e, "&Apply"));
    ASSERT_EQ(driver.messages().size(), 1u);
    // The error and the file it concerns.
    EXPECT_NE(
        driver.messages()[0].text.find("Error opening LangFile: 5 Access Denied||File: " + path),
        std::string::npos)
        << driver.messages()[0].text;
    EXPECT_EQ(fileBytes(path), before);
    // The failed save keeps the change marked unsaved.
    EXPECT_EQ(G_LANGCHANGED, 1);
    // Apply stays enabled, so the same save can be tried again.
    EXPECT_EQ(driver.property(e, driver.control(e, "&Apply"), ui::PROP_Disable), "0");
    ::chmod(path.c_str(), 0644);
    // With write permission back, the same Apply succeeds and clears the changed flag.
    driver.press(e, driver.control(e, "&Apply"));
    EXPECT_EQ(G_LANGCHANGED, 0);
    // Index 0 of the file read back is "Blank type", the row changed above.
    EXPECT_EQ(readTypeFile(path)[0].replacement, "Vide");
    driver.close(e);
    EXPECT_EQ(exitProgram(), 0);
}

} // namespace
} // namespace vxta::test
