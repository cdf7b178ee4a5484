// Start-up, settings and the frame: first start, restart in another language, the last
// file offered at start, enabling by state.
#include <fstream>
#include <ostream>

#include "tests/assistant/assistant_fixture.h"

namespace vxta::test {
namespace {

TEST_F(AssistantTest, FirstStartShowsAboutAndExitWritesTheSettingsInTheirFolders) {
    start(false);
    ASSERT_NE(driver.findWindow("About"), nullptr);
    closeAbout();
    EXPECT_EQ(driver.findWindow("About"), nullptr);
    EXPECT_EQ(zone(2), "No Language File Loaded");
    EXPECT_EQ(zone(3), "No Dictionary Assigned");
    EXPECT_EQ(exitProgram(), 0);
    EXPECT_EQ(rtl::GETINI("QZ Polyglint V5", "VXTA5", "", "WIN.INI"), workDir.string());
    EXPECT_TRUE(fs::exists(iniDir / "vxta.INI"));
    EXPECT_NE(setting("Width", "StartUp"), "<missing>");
    // The interface-language file holds the texts the program looked up.
    std::vector<Entry> texts = readTypeFile(work("en_VXTA.ltf"));
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const Entry& e) { return e.lookup == "No Language File Loaded"; }),
              texts.end());
    EXPECT_TRUE(fs::is_empty(startDir));
}

// The frame's title is set before every event, after the frame was translated: each fixed
// part goes through the translator, the language code is put in after them.
TEST_F(AssistantTest, TheFramesTitleIsTranslatedWithTheLanguageCodeAfterIt) {
    fs::create_directories(workDir);
    writeTypeFile(work("en_VXTA.ltf"), {{"QZ Translation Assistant --", "QZ Assistent --"},
                                        {"Language Code:", "Sprachcode:"}});
    start();
    EXPECT_EQ(driver.property(frame(), 0, ui::PROP_Text), "QZ Assistent -- Sprachcode: enu");
    EXPECT_EQ(exitProgram(), 0);
}

} // namespace
} // namespace vxta::test

namespace vxta::test {
namespace {

// "Load Last Translation" at start: whether it asks, and whether the file loads.
struct LastFileCase {
    std::string option; // "<none>": the key is missing
    bool asks;
    int answer;
    bool loads;
};

// Names the case in test listings; the default prints the struct's bytes, a pointer among them,
// so the listed names changed from build to build.
void PrintTo(const LastFileCase& c, std::ostream* os) {
    *os << '"' << c.option << '"' << (c.asks ? " asks" : " does not ask")
        << (c.asks ? (c.answer == rtl::BUTTON_YES ? ", Yes" : ", No") : "")
        << (c.loads ? ", loads" : ", does not load");
}

class LoadLastTranslationTest : public AssistantTest,
                                public ::testing::WithParamInterface<LastFileCase> {};

TEST_P(LoadLastTranslationTest, AsksOrLoadsAsSet) {
    const LastFileCase& c = GetParam();
    std::string path = (workDir.parent_path() / "app.ltf").string();
    writeTypeFile(path, {{"Open", ""}, {"Close", ""}});
    putSetting("LastFile", path);
    putSetting("LastType", "2");
    if (c.option != "<none>") putSetting("Load Last Translation", c.option);
    if (c.asks)
        driver.expectMessage(c.answer, "Would you like to load the last file you were "
                                       "editing?||Last File: " +
                                           path);
    start();
    EXPECT_EQ(driver.messages().size(), c.asks ? 1u : 0u);
    EXPECT_EQ(driver.findWindow("EditLangFile") != nullptr, c.loads);
    EXPECT_EQ(zone(2), c.loads ? "APP.LTF" : "No Language File Loaded");
    if (c.loads) driver.close(editor());
    EXPECT_EQ(exitProgram(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Options, LoadLastTranslationTest,
    ::testing::Values(LastFileCase{"ASK", true, rtl::BUTTON_YES, true},
                      LastFileCase{"ASK", true, rtl::BUTTON_NO, false},
                      LastFileCase{"always", false, 0, true}, // any letter case
                      LastFileCase{"NEVER", false, 0, false},
                      LastFileCase{"WAYS", true, rtl::BUTTON_NO, false}, // unknown: ASK
                      LastFileCase{"", true, rtl::BUTTON_NO, false},     // blank: ASK
                      LastFileCase{"<none>", true, rtl::BUTTON_NO, false}));

// A last file that no longer opens (damaged, or replaced by a file of another kind) is not
// loaded, and the user is told which file and why, as the menu's open tells it.
TEST_F(AssistantTest, ALastFileThatNoLongerOpensIsNamedAtStart) {
    std::string path = (workDir.parent_path() / "app.ltf").string();
    std::ofstream(path, std::ios::binary) << std::string(8192, '\x5A');
    putSetting("LastFile", path);
    putSetting("LastType", "2");
    putSetting("Load Last Translation", "ALWAYS");
    driver.expectMessage(rtl::BUTTON_OK);
    start();
    ASSERT_EQ(driver.messages().size(), 1u);
    const std::string said = driver.messages().back().text;
    EXPECT_EQ(said.rfind(rtl::defaultErrorText(rtl::BadFileErr), 0), 0u) << said;
    EXPECT_NE(said.find("||File: " + path), std::string::npos) << said;
    EXPECT_EQ(driver.findWindow("EditLangFile"), nullptr);
    EXPECT_EQ(zone(2), "No Language File Loaded");
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(AssistantTest, ARestartWithALoadedFileNeitherOffersNorDoublesIt) {
    std::string path = (workDir.parent_path() / "app.ltf").string();
    writeTypeFile(path, {{"Open", ""}, {"Close", ""}});
    putSetting("LastFile", path);
    putSetting("LastType", "2");
    putSetting("Load Last Translation", "ALWAYS");
    start();
    driver.close(editor());
    pressMenu("&Preferences...");
    ui::WindowId s = driver.window("UT:Setup");
    driver.selectRow(s, driver.control(s, "?LIST"), 2);
    driver.press(s, driver.control(s, "?G:USERLANGUAGE") + 2); // British English
    driver.press(s, driver.control(s, "&Apply Language Change"));
    driver.press(s, driver.control(s, "OK"));
    closeAbout();
    EXPECT_EQ(driver.findWindow("EditLangFile"), nullptr); // not loaded again
    EXPECT_EQ(zone(2), "APP.LTF");
    pressMenu("&Edit Language File");
    EXPECT_EQ(driver.rows(editor(), driver.control(editor(), "?LIST")).size(), 2u);
    driver.close(editor());
    EXPECT_EQ(exitProgram(), 0);
}

// Which of the frame's commands are disabled in each state.
TEST_F(AssistantTest, CommandsAreEnabledByState) {
    std::string path = (workDir.parent_path() / "app.ltf").string();
    writeTypeFile(path, {{"Open", ""}});
    std::string dict = (workDir.parent_path() / "d.ldf").string();
    writeDictionary(dict, {});
    start();
    const std::vector<std::string> items = {
        "&Open Language File",   "&Edit Language File",    "&Close Language File",
        "&Save Language File",   "&Print Language File",   "&Import Strings from Source File",
        "&Edit Dictionary File", "&Print Dictionary File", "&New Dictionary File"};
    auto disabled = [&] {
        std::string out;
        for (const std::string& item : items)
            out += driver.property(frame(), driver.control(frame(), item), ui::PROP_Disable) == "1"
                       ? "x"
                       : ".";
        return out;
    };
    EXPECT_EQ(disabled(), ".xxxxxxx."); // nothing loaded, no dictionary
    openLanguageFile(path);
    tick();
    EXPECT_EQ(disabled(), "xxxx.xxx."); // editing
    ui::WindowId e = editor();
    driver.selectRow(e, driver.control(e, "?LIST"), 1);
    driver.expectMessage(rtl::BUTTON_YES);
    driver.press(e, driver.control(e, "&Delete"));
    driver.close(e);
    tick();
    EXPECT_EQ(disabled(), "x.....xx."); // loaded and changed
    driver.press(frame(), driver.control(frame(), "&Save Language File"));
    EXPECT_EQ(disabled(), "x..x..xx."); // loaded, unchanged
    driver.expectFileDialog(dict);
    pressMenu("&Open Dictionary File");
    EXPECT_EQ(disabled(), "x..x....."); // dictionary assigned
    EXPECT_EQ(zone(3), "D.LDF");
    EXPECT_EQ(exitProgram(), 0);
}

// An editor's closing changes what the frame offers: the frame follows at once, not at its
// next timer event.
TEST_F(AssistantTest, ClosingAnEditorEnablesTheFramesCommandsAtOnce) {
    std::string path = (workDir.parent_path() / "app.ltf").string();
    writeTypeFile(path, {{"Open", ""}, {"Close", ""}});
    std::string dict = (workDir.parent_path() / "d.ldf").string();
    writeDictionary(dict, {});
    putSetting("Dict File", dict);
    start();
    auto enabled = [&](const char* item) {
        return driver.property(frame(), driver.control(frame(), item), ui::PROP_Disable) != "1";
    };
    openLanguageFile(path);
    ui::WindowId e = editor();
    driver.selectRow(e, driver.control(e, "?LIST"), 1);
    driver.expectMessage(rtl::BUTTON_YES);
    driver.press(e, driver.control(e, "&Delete"));
    driver.close(e);
    for (const char* item : {"&Save Language File", "&Close Language File",
                             "&Import Strings from Source File", "&Edit Language File"})
        EXPECT_TRUE(enabled(item)) << item;
    pressMenu("&Edit Dictionary File");
    EXPECT_FALSE(enabled("&New Dictionary File"));
    driver.close(driver.window("EditDictFile"));
    for (const char* item : {"&Edit Dictionary File", "&New Dictionary File"})
        EXPECT_TRUE(enabled(item)) << item;
    driver.expectMessage(rtl::BUTTON_NO); // the deletion is not kept
    EXPECT_EQ(exitProgram(), 0);
}

} // namespace
} // namespace vxta::test
