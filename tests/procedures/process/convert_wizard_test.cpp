// PRO:Convert, the translation file wizard, driven as the user does: each of the nine
// conversions from Intro to Finish on the files chosen, the prompts and focus moves when a
// file or the language is missing, the language look-up, the question before a target is
// chosen, and which of Back, Next and Finish each page offers.
#include "conversion_fixture.h"
#include "procedures/process/vxsmp.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

const std::string kGroupPairs = "Menu  GROUP\r\n"
                                "  PSTRING('Open')\r\n"
                                "  PSTRING('Ouvrir')\r\n"
                                "  END\r\n";

class ConvertWizardTest : public ConversionTest {
protected:
    ConvertWizardTest() {
        // Whatever the globals name before the wizard opens must not be touched.
        G_LANGFILE = file("decoy.typ");
        G_STRINGS = file("decoy.str");
        G_SOU = file("decoy.trn");
    }

    void open() {
        start(vxsmp::PRO_Convert);
        w = driver.window("PRO:Convert");
        ASSERT_NE(w, 0u);
    }
    void pressControl(std::string_view control) { press(w, control); }
    // The page shown: the equate of the current tab.
    std::string page() {
        const std::string tab = property(w, "?WIZARD", ui::PROP_Choice);
        for (const char* equate :
             {"?INTROTAB", "?OPENTAB", "?SAVETAB", "?TRNTAB", "?DCTTAB", "?FINISHTAB"})
            if (std::to_string(driver.control(w, equate)) == tab) return equate;
        return "?";
    }
    // "B", "N", "F" for each of Back, Next and Finish the user can press, in that order.
    std::string enabledButtons() {
        std::string out;
        for (auto [equate, letter] : {std::pair{"?BACK", "B"}, {"?NEXT", "N"}, {"?FINISH", "F"}})
            if (property(w, equate, ui::PROP_Disable) != "1") out += letter;
        return out;
    }
    bool focusOn(std::string_view control) { return driver.focus(w) == driver.control(w, control); }
    // Opens the wizard on "7 TRN to TRN" and goes to its Open page.
    void openOnTranslateGroup() {
        writeBytes(file("a.trn"), kGroupPairs);
        open();
        if (HasFatalFailure()) return;
        pressControl("7 TRN to TRN");
        pressControl("?NEXT");
    }
    // From the Open page: a.trn as the source, b.trn as the target, on to the Trn page.
    void chooseGroupFiles() {
        driver.expectFileDialog(file("a.trn"));
        pressControl("?SOURCEBTN");
        pressControl("?NEXT");
        driver.expectFileDialog(file("b.trn"));
        pressControl("?TARGETBTN");
        pressControl("?NEXT");
    }
    // Finish: the conversion runs through its progress window, then the wizard closes.
    void finish() {
        pressControl("?FINISH");
        for (int i = 0; i < 10000 && driver.findWindow("VXSMP006$PROGRESSWINDOW"); ++i)
            driver.advanceClock(1);
        driver.join();
    }

    ui::WindowId w = 0;
};

// One conversion of the table: the radio, the files, what the user answers on the way.
struct WizardCase {
    const char* radio;
    std::string source, target;
    const char* targetDialog; // the title of the target's file dialog
    int appendAnswer;         // the answer to "Append strings to an existing file?", 0: none asked
    int trnType;              // the TRN page: 1 single, 2 pairs, 0 the group name
    bool dictionaryPage;
    int removeDuplicates; // the merge's question, 0: none asked
    std::string shownSource, shownTarget;
};

TEST_F(ConvertWizardTest, EachChoiceConvertsTheFilesItShows) {
    addCode("fra", "French");
    addDictionary("fra", "Open", "Ouvrir");
    const std::vector<WizardCase> cases = {
        {"&1 TYP to STR", "a.typ", "out1.str", "Open File", rtl::BUTTON_YES, 0, false, 0, "A.TYP",
         "OUT1.STR"},
        {"&2 TYP to TRN", "a.typ", "out2.trn", "Create File", 0, 0, false, 0, "A.TYP", "OUT2.TRN"},
        {"&3 STR to TYP", "a.str", "out3.typ", "Create File", rtl::BUTTON_NO, 0, false, 0, "A.STR",
         "OUT3.TYP"},
        {"&4 STR to TRN", "a.str", "out4.trn", "Create File", 0, 0, false, 0, "A.STR", "OUT4.TRN"},
        {"&5 TRN to TYP", "a.trn", "out5.typ", "Create File", rtl::BUTTON_NO, 2, false, 0, "A.TRN",
         "OUT5.TYP"},
        {"&6 TRN to STR", "a.trn", "out6.str", "Create File", rtl::BUTTON_NO, 1, false, 0, "A.TRN",
         "OUT6.STR"},
        // Source and target go through the same global: the recorded paths decide.
        {"7 TRN to TRN", "single.trn", "out7.trn", "Create File", 0, 1, true, 0, "SINGLE.TRN",
         "OUT7.TRN"},
        {"9 Merge TYPs", "a.typ", "merge.typ", "Open File", 0, 0, false, rtl::BUTTON_NO, "A.TYP",
         "MERGE.TYP"},
        {"8 Merge STRs", "a.str", "merge.str", "Open File", 0, 0, false, 0, "A.STR", "MERGE.STR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        for (const char* name :
             {"out1.str", "out3.typ", "out5.typ", "out6.str", "out2.trn", "out4.trn", "out7.trn"})
            fs::remove(file(name));
        writeLang(file("a.typ"), {entry("Open", "Ouvrir"), entry("Save", "Sauver")});
        writeStrings(file("a.str"), {{"Open", "Ouvrir"}, {"Save", "Sauver"}});
        writeBytes(file("a.trn"), kGroupPairs);
        writeBytes(file("single.trn"), "  PSTRING('Open')\r\n");
        writeStrings(file("out1.str"), {{"Kept", "Gardé"}});
        writeLang(file("merge.typ"), {entry("New", "Nouveau")});
        writeStrings(file("merge.str"), {{"New", "Nouveau"}});
        writeLang(file("decoy.typ"), {});
        writeStrings(file("decoy.str"), {});
        writeBytes(file("decoy.trn"), "");
        const auto decoys = std::vector{bytes(file("decoy.typ")), bytes(file("decoy.str"))};

        open();
        if (HasFatalFailure()) return;
        pressControl(c.radio);
        pressControl("?NEXT");
        driver.expectFileDialog(file(c.source));
        pressControl("?SOURCEBTN");
        EXPECT_EQ(text(w, "?LDS"), c.shownSource);
        pressControl("?NEXT");
        EXPECT_EQ(page(), "?SAVETAB");
        if (c.appendAnswer)
            driver.expectMessage(c.appendAnswer, "Append strings to an existing file?");
        driver.expectFileDialog(file(c.target));
        pressControl("?TARGETBTN");
        EXPECT_EQ(driver.fileDialogs().back().title, c.targetDialog);
        EXPECT_EQ(text(w, "?LDT"), c.shownTarget);
        pressControl("?NEXT");
        if (c.trnType || std::string(c.radio).find("TRN") != std::string::npos) {
            EXPECT_EQ(page(), "?TRNTAB");
            if (c.trnType == 2) pressControl("PString -- Source/Replacement Pairs");
            if (c.trnType == 0) driver.type(w, driver.control(w, "?L:GROUPNAME"), "MyGroup");
            pressControl("?NEXT");
        }
        if (c.dictionaryPage) {
            EXPECT_EQ(page(), "?DCTTAB");
            driver.type(w, driver.control(w, "?L:LANGUAGE"), "fra");
            driver.expectFileDialog(file("DictFile.ldf"));
            pressControl("?DCTBTN");
            EXPECT_EQ(text(w, "?L:DCT"), "DICTFILE.LDF");
            pressControl("?NEXT");
        }
        EXPECT_EQ(page(), "?FINISHTAB");
        EXPECT_EQ(text(w, "?L:DISPLAYSOURCE"), c.shownSource);
        EXPECT_EQ(text(w, "?L:DISPLAYTARGET"), c.shownTarget);
        if (c.removeDuplicates) driver.expectMessage(c.removeDuplicates);
        finish();
        EXPECT_EQ(GLOBALRESPONSE, 1);

        const std::string radio = c.radio;
        if (radio == "&1 TYP to STR") {
            EXPECT_EQ(
                readStrings(file(c.target)),
                (std::vector<StrEntry>{{"Kept", "Gardé"}, {"Open", "Ouvrir"}, {"Save", "Sauver"}}))
                << "appended to the file kept";
        }
        if (radio == "&3 STR to TYP") {
            EXPECT_EQ(readLang(file(c.target)),
                      (std::vector<LangEntry>{entry("Open", "Ouvrir"), entry("Save", "Sauver")}));
        }
        if (radio == "&2 TYP to TRN" || radio == "&4 STR to TRN") {
            const std::string written = bytes(file(c.target));
            EXPECT_EQ(written.rfind("MyGroup", 0), 0u) << written;
            EXPECT_NE(written.find("PSTRING('Sauver')"), std::string::npos) << written;
        }
        if (radio == "&5 TRN to TYP") {
            EXPECT_EQ(readLang(file(c.target)), (std::vector<LangEntry>{entry("Open", "Ouvrir")}))
                << "read as pairs";
        }
        if (radio == "&6 TRN to STR") {
            EXPECT_EQ(readStrings(file(c.target)),
                      (std::vector<StrEntry>{{"Open", ""}, {"Ouvrir", ""}}))
                << "read as single entries";
        }
        if (radio == "7 TRN to TRN") {
            EXPECT_EQ(bytes(file(c.target)), "  PSTRING('Ouvrir')\r\n");
            EXPECT_EQ(bytes(file("single.trn")), "  PSTRING('Open')\r\n");
        }
        if (radio == "9 Merge TYPs") {
            EXPECT_EQ(readLang(file(c.target)),
                      (std::vector<LangEntry>{entry("New", "Nouveau"), entry("Open", "Ouvrir"),
                                              entry("Save", "Sauver")}));
        }
        if (radio == "8 Merge STRs") {
            EXPECT_EQ(readStrings(file(c.target)),
                      (std::vector<StrEntry>{
                          {"New", "Nouveau"}, {"Open", "Ouvrir"}, {"Save", "Sauver"}}));
        }
        EXPECT_EQ(bytes(file("decoy.typ")), decoys[0]);
        EXPECT_EQ(bytes(file("decoy.str")), decoys[1]);
        EXPECT_EQ(bytes(file("decoy.trn")), "");
    }
}

TEST_F(ConvertWizardTest, MissingFilesAndLanguageAreAskedForOnTheirPage) {
    addCode("fra", "French");
    openOnTranslateGroup();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(property(w, "?LDS", ui::PROP_Disable), "1") << "the file name only shows";
    driver.expectMessage(rtl::BUTTON_OK, "Please select a Source File");
    pressControl("?NEXT");
    EXPECT_EQ(page(), "?OPENTAB");
    EXPECT_TRUE(focusOn("?SOURCEBTN"));
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].caption, "Select File");
    EXPECT_EQ(driver.messages()[0].icon, rtl::ICON_ASTERISK);

    driver.expectFileDialog(file("a.trn"));
    pressControl("?SOURCEBTN");
    pressControl("?NEXT");
    driver.expectMessage(rtl::BUTTON_OK, "Please select a Target File");
    pressControl("?NEXT");
    EXPECT_EQ(page(), "?SAVETAB");
    EXPECT_TRUE(focusOn("?TARGETBTN"));

    driver.expectFileDialog(file("b.trn"));
    pressControl("?TARGETBTN");
    pressControl("?NEXT");
    pressControl("?NEXT");
    EXPECT_EQ(page(), "?DCTTAB");
    pressControl("?NEXT");
    EXPECT_EQ(page(), "?DCTTAB");
    EXPECT_TRUE(focusOn("?L:LANGUAGE")) << "no language yet";
    driver.type(w, driver.control(w, "?L:LANGUAGE"), "fra");
    pressControl("?NEXT");
    EXPECT_EQ(page(), "?DCTTAB");
    EXPECT_TRUE(focusOn("?DCTBTN")) << "no dictionary yet";
    EXPECT_EQ(driver.messages().size(), 2u)
        << "the language and the dictionary move the focus only";

    pressControl("?CANCEL");
    driver.join();
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_EQ(bytes(file("b.trn")), "") << "created, nothing written";
}

TEST_F(ConvertWizardTest, AFailedSecondChoiceKeepsTheFirst) {
    writeLang(file("a.typ"), {entry("Open", "Ouvrir")});
    writeBytes(file("broken.typ"), "not a language file");
    open();
    ASSERT_FALSE(HasFatalFailure());
    pressControl("?NEXT");
    driver.expectFileDialog(file("a.typ"));
    pressControl("?SOURCEBTN");
    driver.expectFileDialog(file("broken.typ"));
    driver.expectMessage(rtl::BUTTON_CANCEL); // the open error: give up
    pressControl("?SOURCEBTN");
    driver.expectFileDialog(std::nullopt);
    pressControl("?SOURCEBTN");
    EXPECT_EQ(text(w, "?LDS"), "A.TYP");
    pressControl("?NEXT");
    driver.expectMessage(rtl::BUTTON_NO);
    driver.expectFileDialog(file("out.str"));
    pressControl("?TARGETBTN");
    pressControl("?NEXT");
    finish();
    EXPECT_EQ(readStrings(file("out.str")), (std::vector<StrEntry>{{"Open", "Ouvrir"}}));
    EXPECT_EQ(bytes(file("broken.typ")), "not a language file");
}

// "No" to appending makes the target anew: the file of that name stays as it was until Finish
// has converted everything, and Cancel, or a conversion cancelled, leaves it so.
TEST_F(ConvertWizardTest, AnsweringNoToAppendReplacesTheTargetOnlyOnceTheConversionIsDone) {
    writeLang(file("a.typ"), {entry("Open", "Ouvrir")});
    const std::vector<StrEntry> old = {{"Old", "Vieux"}};
    writeStrings(file("out.str"), old);
    enum class End { Cancel, CancelTheConversion, Finish };
    for (End end : {End::Cancel, End::CancelTheConversion, End::Finish}) {
        SCOPED_TRACE(static_cast<int>(end));
        const std::size_t first = driver.messages().size();
        open();
        ASSERT_FALSE(HasFatalFailure());
        pressControl("?NEXT");
        driver.expectFileDialog(file("a.typ"));
        pressControl("?SOURCEBTN");
        pressControl("?NEXT");
        driver.expectMessage(rtl::BUTTON_NO, "Append strings to an existing file?");
        driver.expectFileDialog(file("out.str"));
        driver.expectMessage(rtl::BUTTON_YES); // replace the file that is there
        pressControl("?TARGETBTN");
        ASSERT_GE(driver.messages().size(), first + 1);
        EXPECT_EQ(driver.messages()[first].caption, "Append File");
        EXPECT_EQ(driver.messages()[first].icon, rtl::ICON_EXCLAMATION);
        EXPECT_EQ(readStrings(file("out.str")), old) << "still as it was once chosen";
        pressControl("?NEXT");
        switch (end) {
        case End::Cancel:
            pressControl("?CANCEL");
            driver.join();
            EXPECT_EQ(readStrings(file("out.str")), old);
            break;
        case End::CancelTheConversion:
            pressControl("?FINISH");
            press(driver.window("VXSMP006$PROGRESSWINDOW"), "?Progress:Cancel");
            driver.join();
            EXPECT_EQ(readStrings(file("out.str")), old);
            break;
        case End::Finish:
            finish();
            EXPECT_EQ(readStrings(file("out.str")), (std::vector<StrEntry>{{"Open", "Ouvrir"}}));
            break;
        }
        // Nothing but the files named is left in the folder.
        std::vector<std::string> files;
        for (const auto& e : fs::directory_iterator(work)) files.push_back(e.path().filename());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, (std::vector<std::string>{"Codes.tps", "a.typ", "out.str"}));
    }
}

// A pipe chosen as the target is refused with its reason; nothing is put in its place.
TEST_F(ConvertWizardTest, APipeIsRefusedAsTheTarget) {
    writeLang(file("a.typ"), {entry("Open", "Ouvrir")});
    ASSERT_EQ(::mkfifo(file("pipe.trn").c_str(), 0600), 0);
    open();
    ASSERT_FALSE(HasFatalFailure());
    pressControl("&2 TYP to TRN");
    pressControl("?NEXT");
    driver.expectFileDialog(file("a.typ"));
    pressControl("?SOURCEBTN");
    pressControl("?NEXT");
    driver.expectFileDialog(file("pipe.trn"));
    driver.expectMessage(rtl::BUTTON_YES); // replace the file that is there
    driver.expectMessage(rtl::BUTTON_CANCEL);
    pressControl("?TARGETBTN");
    ASSERT_EQ(driver.messages().size(), 2u);
    EXPECT_NE(driver.messages()[1].text.find("a pipe, not a file"), std::string::npos)
        << driver.messages()[1].text;
    EXPECT_EQ(text(w, "?LDT"), "");
    pressControl("?CANCEL");
    driver.join();
    EXPECT_TRUE(fs::is_fifo(file("pipe.trn")));
}

// The source chosen again as the target, under its own name or another spelling of it, is
// refused as it is chosen: nothing is created over it, and the dialog is shown again.
TEST_F(ConvertWizardTest, TheSourceIsRefusedAsTheTargetBeforeAnythingIsCreated) {
    writeLang(file("victim.ltf"), {entry("Open", "Ouvrir")});
    writeBytes(file("victim.trn"), kGroupPairs);
    fs::create_directory(file("sub"));
    fs::create_symlink(file("victim.trn"), file("link.trn"));
    struct Case {
        const char* radio;
        std::string source, target;
        bool asked; // "Append strings to an existing file?"
    };
    const Case cases[] = {
        {"&1 TYP to STR", file("victim.ltf"), file("victim.ltf"), true},
        {"&1 TYP to STR", file("victim.ltf"), file("sub") + "/../victim.ltf", true},
        {"7 TRN to TRN", file("victim.trn"), file("victim.trn"), false},
        {"7 TRN to TRN", file("victim.trn"), file("link.trn"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        open();
        ASSERT_FALSE(HasFatalFailure());
        pressControl(c.radio);
        pressControl("?NEXT");
        driver.expectFileDialog(c.source);
        pressControl("?SOURCEBTN");
        pressControl("?NEXT");
        if (c.asked) driver.expectMessage(rtl::BUTTON_NO, "Append strings to an existing file?");
        driver.expectFileDialog(c.target);
        driver.expectMessage(rtl::BUTTON_OK,
                             "The source and the target are the same file:||" + c.target);
        driver.expectFileDialog(std::nullopt); // shown again: the user gives up
        pressControl("?TARGETBTN");
        EXPECT_EQ(text(w, "?LDT"), "") << "no target recorded";
        pressControl("?CANCEL");
        driver.join();
        EXPECT_EQ(readLang(file("victim.ltf")), (std::vector<LangEntry>{entry("Open", "Ouvrir")}));
        EXPECT_EQ(bytes(file("victim.trn")), kGroupPairs);
    }
}

TEST_F(ConvertWizardTest, TheLanguageIsLookedUpAmongTheCodes) {
    addCode("deu", "German");
    addCode("enu", "US English");
    addCode("fra", "French");
    openOnTranslateGroup();
    ASSERT_FALSE(HasFatalFailure());
    chooseGroupFiles();
    pressControl("?NEXT");
    ASSERT_EQ(page(), "?DCTTAB");
    EXPECT_EQ(property(w, "?L:LANGUAGE", ui::PROP_Fill), std::to_string(0x8080FF));
    pressControl("?LOOKUP");
    ui::WindowId codes = driver.window("PRO:SelectCodes");
    ASSERT_NE(codes, 0u);
    EXPECT_EQ(property(codes, "?SELECT", ui::PROP_Hide), "0") << "opened to select";
    driver.selectRow(codes, driver.control(codes, "?LIST"), 2);
    press(codes, "?SELECT");
    EXPECT_EQ(driver.findWindow("PRO:SelectCodes"), nullptr);
    EXPECT_EQ(text(w, "?L:LANGUAGE"), "enu");

    // Closing the list keeps the code.
    pressControl("?LOOKUP");
    codes = driver.window("PRO:SelectCodes");
    ASSERT_NE(codes, 0u);
    press(codes, "?CLOSE");
    EXPECT_EQ(text(w, "?L:LANGUAGE"), "enu");
    pressControl("?CANCEL");
    driver.join();
}

TEST_F(ConvertWizardTest, EachPageOffersItsButtonsAndBackRetracesTheWay) {
    writeBytes(file("a.trn"), kGroupPairs);
    addCode("fra", "French");
    open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(page(), "?INTROTAB");
    EXPECT_EQ(enabledButtons(), "N");
    pressControl("7 TRN to TRN");
    pressControl("?NEXT");
    EXPECT_EQ(enabledButtons(), "N") << "Open";
    driver.expectFileDialog(file("a.trn"));
    pressControl("?SOURCEBTN");
    pressControl("?NEXT");
    EXPECT_EQ(enabledButtons(), "BN") << "Save";
    EXPECT_EQ(text(w, "?SAVEPROMPT1"), "Translate a (TRN).");
    driver.expectFileDialog(file("b.trn"));
    pressControl("?TARGETBTN");
    pressControl("?NEXT");
    EXPECT_EQ(page(), "?TRNTAB");
    EXPECT_EQ(enabledButtons(), "BN");
    EXPECT_EQ(property(w, "?L:TRNTYPE", ui::PROP_Hide), "0");
    EXPECT_EQ(property(w, "?L:GROUPNAME", ui::PROP_Hide), "1");
    pressControl("?NEXT");
    EXPECT_EQ(enabledButtons(), "BN") << "Dct";
    driver.type(w, driver.control(w, "?L:LANGUAGE"), "fra");
    driver.expectFileDialog(file("DictFile.ldf"));
    addDictionary("fra", "Open", "Ouvrir");
    pressControl("?DCTBTN");
    pressControl("?NEXT");
    EXPECT_EQ(page(), "?FINISHTAB");
    EXPECT_EQ(enabledButtons(), "BF");
    for (const char* expected : {"?DCTTAB", "?TRNTAB", "?SAVETAB", "?OPENTAB"}) {
        pressControl("?BACK");
        EXPECT_EQ(page(), expected);
    }
    EXPECT_EQ(enabledButtons(), "N");
    pressControl("?CANCEL");
    driver.join();

    // Without a group page Finish goes back to Save; an export to a group shows its name.
    struct Way {
        const char* radio;
        const char* before;
    };
    writeLang(file("a.typ"), {entry("Open", "Ouvrir")});
    for (const Way& way : {Way{"&1 TYP to STR", "?SAVETAB"}, Way{"&2 TYP to TRN", "?TRNTAB"}}) {
        SCOPED_TRACE(way.radio);
        fs::remove(file("c.trn"));
        open();
        ASSERT_FALSE(HasFatalFailure());
        pressControl(way.radio);
        pressControl("?NEXT");
        driver.expectFileDialog(file("a.typ"));
        pressControl("?SOURCEBTN");
        pressControl("?NEXT");
        if (std::string(way.before) == "?SAVETAB") driver.expectMessage(rtl::BUTTON_YES);
        driver.expectFileDialog(file(std::string(way.before) == "?SAVETAB" ? "c.str" : "c.trn"));
        if (std::string(way.before) == "?SAVETAB") writeStrings(file("c.str"), {});
        pressControl("?TARGETBTN");
        pressControl("?NEXT");
        if (std::string(way.before) == "?TRNTAB") {
            EXPECT_EQ(property(w, "?L:GROUPNAME", ui::PROP_Hide), "0");
            EXPECT_EQ(property(w, "?L:TRNTYPE", ui::PROP_Hide), "1");
            EXPECT_EQ(text(w, "?TRNPROMPT1"),
                      "Export a Type (TYP) file translations to a Group (TRN) File");
            pressControl("?NEXT");
        }
        EXPECT_EQ(page(), "?FINISHTAB");
        pressControl("?BACK");
        EXPECT_EQ(page(), way.before);
        pressControl("?CANCEL");
        driver.join();
    }
}

} // namespace
} // namespace vx::procedures::test
