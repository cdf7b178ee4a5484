// The import of TRANSLATESTRING literals from a source file: the call forms a line may hold,
// the entries that are there already, the changed flag, and a source that can only be read.
#include "platform/data/file.h"
#include "tests/assistant/assistant_fixture.h"

namespace vxta::test {
namespace {

class ImportTest : public AssistantTest {
protected:
    // Writes the source; each line is one of the user's source lines.
    std::string writeSource(const std::vector<std::string>& lines) {
        // The source is written to workDir's parent as app.clw, so a second call in the same test
        // replaces the first source at the same path.
        std::string path = (workDir.parent_path() / "app.clw").string();
        std::ofstream out(path, std::ios::binary);
        // Each line ends in CR LF, and the stream is binary so those bytes reach the file
        // unchanged.
        for (const std::string& line : lines) out << line << "\r\n";
        return path;
    }
    void openForImport(const std::string& languageFile) {
        start();
        openLanguageFile(languageFile);
        driver.close(editor()); // the import waits while the editor is open
        // The tick lets the frame process the editor's close before any import menu is pressed.
        tick();
    }
    void import(const std::string& source) {
        // The file dialog's answer is queued before the menu press because the import asks for its
        // file as soon as the menu runs.
        driver.expectFileDialog(source);
        pressMenu("&Import Strings from Source File");
    }
    bool saveEnabled() {
        // Save counts as enabled for any Disable value other than "1".
        return driver.property(frame(), driver.control(frame(), "&Save Language File"),
                               ui::PROP_Disable) != "1";
    }
};

TEST_F(ImportTest, OneQuotedLiteralACallAddsAStringEntryOnce) {
    // Pairs one source line with the texts that line is expected to add as new String entries, in
    // order.
    struct Line {
        const char* source;
        std::vector<std::string> adds;
    };
    // Worked cases: 'It''s' unquotes to It's, '100%%' to 100%, and ' padded  ' keeps its leading
    // blank but loses the trailing ones. Concatenations, calls, variables, continued lines,
    // comment lines and text after a quoted bang add nothing. The first "Save" is new as a String
    // beside the file's MenuItem.
    const Line lines[] = {
        {"  x = TRANSLATESTRING('Save')", {"Save"}}, // the file's "Save" is a MenuItem
        {"  MESSAGE(translateString('Disk full'))", {"Disk full"}}, // any letter case
        {"  TRANSLATESTRING('It''s')", {"It's"}},
        {"  TRANSLATESTRING('100%%')", {"100%"}},
        {"  TRANSLATESTRING(' padded  ')", {" padded"}},
        {"  TRANSLATESTRING('one') & TRANSLATESTRING('two')", {"one", "two"}},
        {"  TRANSLATESTRING('a' & 'b')", {}},
        {"  TRANSLATESTRING(CLIP('c'))", {}},
        {"  TRANSLATESTRING(Loc:Text)", {}}, // a variable: no blank entry
        {"  TRANSLATESTRING('split' & |", {}},
        {"                  ' line')", {}},
        {"! TRANSLATESTRING('comment')", {}},
        {"  x = 'Hi!' ; TRANSLATESTRING('behind a bang')", {}},
        {"  TRANSLATESTRING('Save')", {}}, // a second time
        {"  TRANSLATESTRING('Open')", {}}, // the file holds it
    };
    std::vector<std::string> source;
    for (const Line& line : lines) source.push_back(line.source);
    std::string path = writeSource(source);
    // The source is read-only for everyone, so the import can only read it.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // An editor holds the source and denies writing: a reader still gets in.
    data::RecordFile<SouRecord> held(souLayout(), data::fixedName(path));
    held.OPEN(data::mode::ReadOnly | data::mode::DenyWrite);
    // The held open must succeed first, or the import would not meet a file already denied for
    // writing.
    ASSERT_EQ(rtl::ERRORCODE(), 0);

    std::string ltf = (workDir.parent_path() / "app.ltf").string();
    const std::vector<Entry> before = {{"Open", "Ouvrir", "String"},
                                       {"Save", "Enregistrer", "MenuItem", "S", "E"}};
    writeTypeFile(ltf, before);
    openForImport(ltf);
    import(path);
    EXPECT_TRUE(driver.messages().empty());
    // Save becomes enabled only because the import added entries.
    EXPECT_TRUE(saveEnabled());
    pressMenu("&Save Language File");
    // The holder closes only after the save, so the save itself ran while the source was held.
    held.CLOSE();

    // Expected is the two entries already there plus one String entry with a blank replacement for
    // each text the table adds.
    std::vector<Entry> expected = before;
    for (const Line& line : lines)
        for (const std::string& text : line.adds) expected.push_back({text, "", "String"});
    // The file reads back in key order, lookup then type. So " padded" sorts first on its leading
    // blank, and "Save"/"MenuItem" comes before "Save"/"String".
    std::sort(expected.begin(), expected.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.lookup, a.type) < std::tie(b.lookup, b.type);
    });
    EXPECT_EQ(readTypeFile(ltf), expected);
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(ImportTest, AStringFileGetsNoSecondEntryForATextInOtherCaseAndStaysUnchanged) {
    std::string str = (workDir.parent_path() / "app.str").string();
    // A string file holding only "Save"; both source lines differ from it in letter case alone.
    writeStringFile(str, {{"Save", "Enregistrer"}});
    std::string source = writeSource({"  TRANSLATESTRING('SAVE')", "  TRANSLATESTRING('save')"});
    openForImport(str);
    import(source);
    EXPECT_FALSE(saveEnabled()); // nothing added: nothing changed
    driver.press(frame(), driver.control(frame(), "&Edit Language File"));
    // One row is left, so neither "SAVE" nor "save" was added beside "Save".
    EXPECT_EQ(driver.rows(editor(), driver.control(editor(), "?LIST")).size(), 1u);
    driver.close(editor());
    // As in openForImport, the editor is closed and the close settled before the next import.
    tick();

    // This replaces the first source file; only "Quit" is new here.
    std::string more = writeSource({"  TRANSLATESTRING('Save')", "  TRANSLATESTRING('Quit')"});
    import(more);
    EXPECT_TRUE(saveEnabled());
    pressMenu("&Save Language File");
    // A string file reads back with every entry typed String, in key order, and "Save" keeps its
    // replacement.
    EXPECT_EQ(readStringFile(str),
              (std::vector<Entry>{{"Quit", "", "String"}, {"Save", "Enregistrer", "String"}}));
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(ImportTest, AMissingSourceIsReportedAndCancelImportsNothing) {
    std::string ltf = (workDir.parent_path() / "app.ltf").string();
    writeTypeFile(ltf, {{"Open", "", "String"}});
    openForImport(ltf);
    // Cancelling the dialog imports nothing and shows no message.
    driver.expectFileDialog(std::nullopt);
    pressMenu("&Import Strings from Source File");
    EXPECT_TRUE(driver.messages().empty());
    // A path that was never written, so opening it fails.
    driver.expectFileDialog((workDir.parent_path() / "gone.clw").string());
    driver.expectMessage(rtl::BUTTON_OK);
    pressMenu("&Import Strings from Source File");
    ASSERT_EQ(driver.messages().size(), 1u);
    // The failure is reported with error code 2 in the caption.
    EXPECT_EQ(driver.messages()[0].caption, "Source Open Error: 2");
    // Neither cancel nor the failed open marked the file changed.
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(exitProgram(), 0);
}

} // namespace
} // namespace vxta::test
