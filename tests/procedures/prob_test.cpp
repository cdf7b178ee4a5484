// ProB, the project browse: add, change and delete through UT:ProF under the projects file's
// keys, the list filter, and the commands that act on the highlighted project.
#include <fstream>

#include "platform/ui/keycodes.h"
#include "project_browse_fixture.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;
using Names = std::vector<std::string>;

class ProBTest : public ProjectBrowseTest {
protected:
    // The form of the add button filled with a name and completed.
    void addThroughForm(std::string_view name, std::string_view langFile = {}) {
        press(browse, "?INSERT");
        ui::WindowId form = driver.window("UT:ProF");
        ASSERT_NE(form, 0u);
        driver.type(form, driver.control(form, "?PRO:PROJECT"), name);
        driver.type(form, driver.control(form, "?PRO:RESOURCEFILENAME"), langFile);
        press(form, "?OK");
    }
};

TEST_F(ProBTest, AddChangeAndDeleteFollowTheKeysOfTheProjectsFile) {
    addProject("Payroll", file("Payroll.ltf"));
    // addProject returns the new project's id. The file-list row attached to it makes the later
    // delete of Ledger refused.
    const std::int32_t withFiles = addProject("Ledger", file("Ledger.ltf"));
    addFileRow(withFiles, file("ledger.clw"));
    openBrowse();
    EXPECT_EQ(property(browse, "", ui::PROP_Text), "Browse Projects");
    // Rows follow the name key, so Ledger, though added second, lists before Payroll.
    EXPECT_EQ(listedNames(), (Names{"Ledger", "Payroll"}));
    EXPECT_EQ(column(browse, 1), (Names{file("Ledger.ltf"), file("Payroll.ltf")}));

    addThroughForm("Archive", file("Archive.ltf"));
    EXPECT_EQ(driver.findWindow("UT:ProF"), nullptr);
    EXPECT_EQ(listedNames(), (Names{"Archive", "Ledger", "Payroll"}));

    // A name that differs only in case is refused, and the form stays open to mend it.
    driver.expectMessage(rtl::BUTTON_OK);
    // "PAYROLL" differs from "Payroll" only in case, and the name key treats the two as a
    // duplicate.
    addThroughForm("PAYROLL");
    ui::WindowId form = driver.window("UT:ProF");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(driver.messages().size(), 1u);
    press(form, "?CANCEL");
    EXPECT_EQ(listedNames(), (Names{"Archive", "Ledger", "Payroll"}));

    // An empty name is stored, but the name key leaves it out of the list.
    addThroughForm("", file("Nameless.ltf"));
    EXPECT_EQ(driver.findWindow("UT:ProF"), nullptr);
    EXPECT_EQ(listedNames(), (Names{"Archive", "Ledger", "Payroll"}));

    // Edit renames the highlighted project.
    highlight("Payroll");
    press(browse, "?CHANGE");
    form = driver.window("UT:ProF");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(text(form, "?PRO:PROJECT"), "Payroll");
    driver.type(form, driver.control(form, "?PRO:PROJECT"), "Wages");
    press(form, "?OK");
    EXPECT_EQ(listedNames(), (Names{"Archive", "Ledger", "Wages"}));

    // A project with file-list rows is kept; one without goes.
    highlight("Ledger");
    // Two answers are needed for Ledger: Yes to confirm the delete, then OK to the box saying the
    // project is kept. Archive needs only the Yes.
    driver.expectMessage(rtl::BUTTON_YES);
    driver.expectMessage(rtl::BUTTON_OK);
    press(browse, "?DELETE");
    EXPECT_EQ(listedNames(), (Names{"Archive", "Ledger", "Wages"}));
    highlight("Archive");
    driver.expectMessage(rtl::BUTTON_YES);
    press(browse, "?DELETE");
    EXPECT_EQ(listedNames(), (Names{"Ledger", "Wages"}));
    closeBrowse();
    EXPECT_EQ(response, 2) << "E&xit answers cancelled";

    // Ids trace the adds in order: Payroll 1, Ledger 2, Archive 3, the nameless project 4. Id 3 is
    // gone with Archive, the refused "PAYROLL" took none, and the rename kept id 1.
    EXPECT_EQ(storedProjects(), (std::vector<std::pair<std::int32_t, std::string>>{
                                    {1, "Wages"}, {2, "Ledger"}, {4, ""}}));
}

TEST_F(ProBTest, TheFilterListsTheProjectsWhoseFieldsHoldTheText) {
    addProject("Alpha", "/data/alpha.ltf");
    addProject("Beta", "/data/beta.ltf");
    addProject("Gamma", "/data/shared/gamma.ltf");
    openBrowse();
    EXPECT_EQ(text(browse, "?FILTERBTN"), "&Filter Off");
    EXPECT_EQ(property(browse, "?FILTERBTN", ui::PROP_Icon), "~FilterOff.ico");
    struct Case {
        const char* filter;
        Names listed;
    };
    // "lph" matches inside a name. "2be" matches the id 2 run straight into "Beta". "SHARED"
    // matches the lower-case path, so case is ignored. "/data/" is in every row.
    const Case cases[] = {
        {"lph", {"Alpha"}},
        // Across field borders: the id 2 followed by the name's first letters.
        {"2be", {"Beta"}},
        {"SHARED", {"Gamma"}},
        {"/data/", {"Alpha", "Beta", "Gamma"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        filterOn(c.filter);
        EXPECT_EQ(listedNames(), c.listed);
        EXPECT_EQ(text(browse, "?FILTERBTN"), "&Filter On");
        EXPECT_EQ(property(browse, "?FILTERBTN", ui::PROP_Icon), "~Filter.ico");
        // On goes off at once, without the filter window.
        press(browse, "?FILTERBTN");
        EXPECT_EQ(driver.findWindow("UT:FilterWindow"), nullptr);
        EXPECT_EQ(listedNames(), (Names{"Alpha", "Beta", "Gamma"}));
        EXPECT_EQ(text(browse, "?FILTERBTN"), "&Filter Off");
    }

    // No match: the box, then every row again and the filter off. Only 20 characters count.
    driver.expectMessage(rtl::BUTTON_OK, "No Records match: nothing like thisxxy");
    filterOn("nothing like thisxxyyyy");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].caption, "No Records");
    EXPECT_EQ(listedNames(), (Names{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(text(browse, "?FILTERBTN"), "&Filter Off");

    // Cancel in the filter window leaves the filter off.
    press(browse, "?FILTERBTN");
    press(driver.window("UT:FilterWindow"), "?CANCEL");
    EXPECT_EQ(text(browse, "?FILTERBTN"), "&Filter Off");
    EXPECT_EQ(listedNames(), (Names{"Alpha", "Beta", "Gamma"}));

    // A cancelled add keeps the filter; a completed one switches it off to show the new row.
    filterOn("beta");
    press(browse, "?INSERT");
    press(driver.window("UT:ProF"), "?CANCEL");
    EXPECT_EQ(listedNames(), (Names{"Beta"}));
    EXPECT_EQ(text(browse, "?FILTERBTN"), "&Filter On");
    addThroughForm("Delta", "/data/delta.ltf");
    EXPECT_EQ(listedNames(), (Names{"Alpha", "Beta", "Delta", "Gamma"}));
    EXPECT_EQ(text(browse, "?FILTERBTN"), "&Filter Off");
    closeBrowse();
}

TEST_F(ProBTest, TheWindowShowsItsCommandsAndTheirKeys) {
    addProject("Alpha");
    EXPECT_EQ(G_PROISUSED, 0);
    // The lambda given to ui::START reads G_PROISUSED. The test expects it to see 1 while ProB
    // runs, and the flag to be 0 before and after.
    bool usedWhileOpen = false;
    start([&] {
        ui::START([&] { usedWhileOpen = G_PROISUSED == 1; });
        vxsmb::ProB();
    });
    browse = driver.window("ProB");
    ASSERT_NE(browse, 0u);
    EXPECT_TRUE(usedWhileOpen);
    EXPECT_EQ(property(browse, "", ui::PROP_Msg), "Project listing.");
    // The list has two columns, a name pictured @s20 and a resource file pictured @s64, matching
    // the 64-character limit tested further down.
    EXPECT_EQ(property(browse, "?LIST", ui::PROP_Format),
              "87L(2)|M~Project Name~@s20@160L(2)|M~Resource File Name~@s64@");
    EXPECT_EQ(property(browse, "?SELECT", ui::PROP_Hide), "1") << "no select request";
    const std::pair<const char*, int> keys[] = {
        {"?FILESBUTTON", ui::ShiftKey + ui::functionKey(2)},
        {"?MERGEBUTTON", ui::ShiftKey + ui::functionKey(3)},
        {"?VIEWBUTTON", ui::ShiftKey + ui::functionKey(4)},
        {"?COPYBUTTON", ui::ShiftKey + ui::functionKey(5)},
        {"?DEFAULTBUTTON", 0}, // Shift+F6 does nothing here
        {"?INSERT", ui::InsertKey},
        {"?CHANGE", ui::CtrlKey + ui::EnterKey},
        {"?DELETE", ui::DeleteKey},
    };
    // PROP_Key comes back as text. An empty value means no key and is compared as 0, as for
    // Default.
    for (auto [equate, key] : keys) {
        SCOPED_TRACE(equate);
        const std::string shown = property(browse, equate, ui::PROP_Key);
        EXPECT_EQ(shown.empty() ? 0 : std::stoi(shown), key);
    }
    closeBrowse();
    EXPECT_EQ(G_PROISUSED, 0);
}

TEST_F(ProBTest, TheSelectRequestPicksTheHighlightedProject) {
    addProject("Alpha");
    addProject("Beta");
    // Opened with this argument the browse shows Select, which it hides in openBrowse() without
    // one.
    openBrowse(4);
    EXPECT_EQ(property(browse, "?SELECT", ui::PROP_Hide), "0");
    highlight("Beta");
    press(browse, "?SELECT");
    // join waits for the browse thread to end, so response and pickedAtEnd are final when read.
    driver.join();
    EXPECT_EQ(response, 1);
    EXPECT_EQ(pickedAtEnd, "Beta");
}

TEST_F(ProBTest, TheProjectRunAndItsFormAreForTheHighlightedProject) {
    addProject("Alpha", file("Alpha.ltf"));
    const std::int32_t beta = addProject("Beta", file("Beta.ltf"));
    // beta.clw holds one PROMPT, so a completed run should extract "Name:" into Beta.ltf.
    std::ofstream(file("beta.clw")) << "  PROMPT('Name:')\n";
    addFileRow(beta, file("beta.clw"));
    openBrowse();
    // Each of the three commands opens UT:ProF loaded with Beta. Cancelling the form ends the run
    // before anything is written.
    for (const char* command : {"?CREATELANGFILE", "?MERGESOURCEFILES", "?MERGEBUTTON"}) {
        SCOPED_TRACE(command);
        highlight("Beta");
        press(browse, command);
        ui::WindowId form = driver.window("UT:ProF");
        ASSERT_NE(form, 0u);
        EXPECT_EQ(text(form, "?PRO:PROJECT"), "Beta");
        EXPECT_EQ(text(form, "?PRO:RESOURCEFILENAME"), file("Beta.ltf"));
        press(form, "?CANCEL");
        EXPECT_EQ(driver.findWindow("UT:ProF"), nullptr);
    }
    EXPECT_FALSE(fs::exists(file("Beta.ltf"))) << "a cancelled run writes nothing";

    highlight("Beta");
    press(browse, "?CREATELANGFILE");
    press(driver.window("UT:ProF"), "?OK");
    // The clock is advanced one tick at a time, up to 400 ticks, until the progress window of the
    // run closes.
    for (int i = 0; i < 400 && driver.findWindow("PRO:FileListP"); ++i) driver.advanceClock(1);
    EXPECT_EQ(driver.findWindow("PRO:FileListP"), nullptr);
    EXPECT_EQ(listedNames(), (Names{"Alpha", "Beta"})) << "the browse goes on";
    closeBrowse();
    EXPECT_EQ(languageFileTexts(file("Beta.ltf")), (Names{"Name:"}));
    // Only the highlighted project's file is written.
    EXPECT_FALSE(fs::exists(file("Alpha.ltf")));
}

// The form's title names it; what the request does stands at its foot. A chosen language file
// whose path the project cannot hold whole is refused, never stored cut.
TEST_F(ProBTest, TheProjectFormKeepsItsTitleAndRefusesALanguageFileItCannotHoldWhole) {
    const std::string folder = file(std::string(40, 'd'));
    fs::create_directories(folder);
    const std::string tooLong = folder + "/" + std::string(30, 'n') + ".ltf"; // over 64
    const std::string fits = file("Fits.ltf");
    writeLanguageFile(tooLong, {"Hello"});
    writeLanguageFile(fits, {"Hello"});
    ASSERT_GT(tooLong.size(), 64u);
    ASSERT_LE(fits.size(), 64u);
    addProject("Alpha", fits);
    openBrowse();

    press(browse, "?INSERT");
    ui::WindowId form = driver.window("UT:ProF");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(property(form, "", ui::PROP_Text), "Project Name and Processing");
    EXPECT_EQ(text(form, "?ACTIONMESSAGE"), "Record Will Be Added");

    driver.type(form, driver.control(form, "?PRO:PROJECT"), "Beta");
    driver.expectFileDialog(tooLong);
    driver.expectMessage(rtl::BUTTON_OK);
    // ?BUTTON3 opens the file dialog, which the driver answers with tooLong. The box must name
    // both that path and the limit 64, and the field stays empty.
    press(form, "?BUTTON3");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_NE(driver.messages()[0].text.find(tooLong), std::string::npos)
        << driver.messages()[0].text;
    EXPECT_NE(driver.messages()[0].text.find("64"), std::string::npos) << driver.messages()[0].text;
    EXPECT_EQ(text(form, "?PRO:RESOURCEFILENAME"), "") << "nothing cut is taken";

    driver.expectFileDialog(fits);
    press(form, "?BUTTON3");
    EXPECT_EQ(text(form, "?PRO:RESOURCEFILENAME"), fits);
    press(form, "?OK");
    EXPECT_EQ(driver.findWindow("UT:ProF"), nullptr);

    highlight("Beta");
    press(browse, "?CHANGE");
    form = driver.window("UT:ProF");
    ASSERT_NE(form, 0u);
    EXPECT_EQ(property(form, "", ui::PROP_Text), "Project Name and Processing");
    EXPECT_EQ(text(form, "?ACTIONMESSAGE"), "Record Will Be Changed");
    press(form, "?CANCEL");
    closeBrowse();
    // The one message from the too-long path is the only one raised in the whole test.
    EXPECT_EQ(driver.messages().size(), 1u);
}

TEST_F(ProBTest, CopyMakesANewFileFromTheHighlightedProjectsLanguageFile) {
    // G_LTFEXT is set before the browse opens, so the copy's file dialog has an extension to work
    // with.
    G_LTFEXT = "ltf";
    writeLanguageFile(file("Alpha.ltf"), {"Alpha text"});
    writeLanguageFile(file("Beta.ltf"), {"Beta one", "Beta two"});
    addProject("Alpha", file("Alpha.ltf"));
    addProject("Beta", file("Beta.ltf"));
    openBrowse();
    const std::pair<const char*, const char*> commands[] = {{"?COPYBUTTON", "copy1.ltf"},
                                                            {"?NEWLANGRECORDS", "copy2.ltf"}};
    // Both commands copy Beta. Each shows the information box answered OK, then a file dialog
    // answered with the target, and the new file must hold Beta's two texts in order.
    for (auto [command, target] : commands) {
        SCOPED_TRACE(command);
        highlight("Beta");
        driver.expectMessage(rtl::BUTTON_OK,
                             "This procedure will create a new Language Translation File (LTF).");
        driver.expectFileDialog(file(target));
        press(browse, command);
        // The copy reads the file in a progress window first.
        for (int i = 0; i < 400 && driver.findWindow("VXSMP006$PROGRESSWINDOW"); ++i)
            driver.advanceClock(1);
        EXPECT_EQ(languageFileTexts(file(target)), (Names{"Beta one", "Beta two"}));
    }
    EXPECT_EQ(listedNames(), (Names{"Alpha", "Beta"}));
    closeBrowse();
}

TEST_F(ProBTest, TheRebuildTakesTheHighlightedProjectsFileWhenThereIsOne) {
    writeLanguageFile(file("Alpha.ltf"), {"One", "Two"});
    addProject("Alpha", file("Alpha.ltf"));
    addProject("Beta", file("Missing.ltf"));
    addProject("Gamma");
    std::string openAfter;
    start([&] {
        vxsmb::ProB();
        // Read on the browse's own thread as soon as ProB returns, because the check is whether
        // LANGFILE was left open there.
        openAfter = LANGFILE().isOpen() ? LANGFILE().physicalName() : "";
    });
    browse = driver.window("ProB");
    ASSERT_NE(browse, 0u);
    // Beta's file does not exist and Gamma has none, so rebuilding either makes no file and raises
    // no box.
    for (const char* name : {"Beta", "Gamma"}) {
        highlight(name);
        press(browse, "?REBUILDLANGFILE");
    }
    EXPECT_FALSE(fs::exists(file("Missing.ltf"))) << "no file is made";
    EXPECT_TRUE(driver.messages().empty());
    highlight("Alpha");
    press(browse, "?REBUILDLANGFILE");
    EXPECT_TRUE(driver.messages().empty()) << "nothing is told";
    closeBrowse();
    EXPECT_EQ(openAfter, file("Alpha.ltf")) << "the file stays open on the browse's thread";
    EXPECT_EQ(languageFileTexts(file("Alpha.ltf")), (Names{"One", "Two"}));
}

TEST_F(ProBTest, FilesOpensTheFileListOfTheHighlightedProject) {
    addProject("Alpha");
    const std::int32_t beta = addProject("Beta");
    // Project 1 is Alpha. Its row must not appear in Beta's file list.
    addFileRow(1, file("alpha.clw"));
    addFileRow(beta, file("beta.clw"));
    addFileRow(beta, file("beta2.clw"));
    openBrowse();
    highlight("Beta");
    press(browse, "?FILESBUTTON");
    ui::WindowId files = driver.window("FileListB");
    ASSERT_NE(files, 0u);
    std::vector<std::string> listed;
    // Every cell is scanned for ".clw" rather than reading a fixed column, and is clipped to drop
    // the padding before comparing.
    for (const auto& row : driver.rows(files, driver.control(files, "?LIST")))
        for (const auto& cell : row)
            if (rtl::clipped(cell).find(".clw") != std::string_view::npos)
                listed.emplace_back(rtl::clipped(cell));
    EXPECT_EQ(listed, (Names{file("beta.clw"), file("beta2.clw")}));
    press(files, "?CLOSE");
    EXPECT_EQ(driver.findWindow("FileListB"), nullptr);
    EXPECT_EQ(listedNames(), (Names{"Alpha", "Beta"}));
    closeBrowse();
}

// With no projects nothing is highlighted, so these commands open no form and raise no box.
TEST_F(ProBTest, CommandsOnAProjectDoNothingWithoutOne) {
    openBrowse();
    for (const char* command : {"?CREATELANGFILE", "?COPYBUTTON", "?REBUILDLANGFILE"})
        press(browse, command);
    EXPECT_EQ(driver.findWindow("UT:ProF"), nullptr);
    EXPECT_TRUE(driver.messages().empty());
    closeBrowse();
}

} // namespace
} // namespace vx::procedures::test
