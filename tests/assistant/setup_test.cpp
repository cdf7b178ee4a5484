// The setup window: refusals, the settings each interface language writes, Cancel, and the
// restart in another language.
#include "tests/assistant/assistant_fixture.h"

namespace vxta::test {
namespace {

// Adds the two steps every setup test repeats: opening the window on its Language page and
// pressing one of its language radios.
class SetupTest : public AssistantTest {
protected:
    ui::WindowId openSetup() {
        pressMenu("&Preferences...");
        ui::WindowId s = driver.window("UT:Setup");
        // Row 2 of the navigation list is the Language page, where the interface-language radios
        // are.
        driver.selectRow(s, driver.control(s, "?LIST"), 2); // "Language"
        return s;
    }
    // The radio of an interface language: enu, eng, fra, deu, OTH.
    void chooseLanguage(ui::WindowId s, int index) {
        // The radios take the control numbers right after the group's: index 0 (enu) presses group
        // + 1, index 4 (OTH) presses group + 5.
        driver.press(s, driver.control(s, "?G:USERLANGUAGE") + 1 + index);
    }
};

TEST_F(SetupTest, RefusesWhileAnotherWindowIsOpen) {
    std::string path = (workDir.parent_path() / "app.ltf").string();
    writeTypeFile(path, {{"Open", ""}});
    start();
    openLanguageFile(path);
    ASSERT_NE(driver.findWindow("EditLangFile"), nullptr);
    // The message is queued before the menu press; its OK answer is what leaves the setup
    // unopened.
    driver.expectMessage(rtl::BUTTON_OK,
                         "Please close all other active windows before calling this procedure");
    pressMenu("&Preferences...");
    EXPECT_EQ(driver.findWindow("UT:Setup"), nullptr);
    // "<missing>" is what setting gives for an absent key: the refused setup wrote nothing.
    EXPECT_EQ(setting("UserLanguage"), "<missing>");
    driver.close(editor());
    openSetup(); // now it opens
    // Cancel here only closes the opened setup so the program can exit with 0.
    driver.press(driver.window("UT:Setup"), driver.control(driver.window("UT:Setup"), "Cancel"));
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(SetupTest, EachLanguageWritesItsLocaleAndInterfaceFile) {
    struct Case {
        int radio;
        std::string code;
        std::string locale;
        std::string file;
    };
    // enu and eng share the interface file en_VXTA.LTF but write different locales, 1033 and 2057.
    for (const Case& c : {Case{0, "enu", "1033", "en_VXTA.LTF"},
                          {1, "eng", "2057", "en_VXTA.LTF"},
                          {2, "fra", "1036", "fr_VXTA.LTF"},
                          {3, "deu", "1031", "de_VXTA.LTF"}}) {
        SCOPED_TRACE(c.code);
        start();
        ui::WindowId s = openSetup();
        chooseLanguage(s, c.radio);
        driver.press(s, driver.control(s, "OK"));
        EXPECT_EQ(driver.findWindow("UT:Setup"), nullptr);
        EXPECT_EQ(setting("UserLanguage"), c.code);
        EXPECT_EQ(setting("Locale"), c.locale);
        EXPECT_EQ(setting("QZVXTALF"), work(c.file));
        // No restart was asked, so one Exit ends the program and returns 0.
        EXPECT_EQ(exitProgram(), 0); // no restart asked: Exit ends the program
    }
    // Other: the file entered, the locale kept.
    start();
    ui::WindowId s = openSetup();
    chooseLanguage(s, 4);
    std::string own = (workDir.parent_path() / "mine.ltf").string();
    driver.type(s, driver.control(s, "?G:QZTALF"), own);
    driver.press(s, driver.control(s, "OK"));
    EXPECT_EQ(setting("UserLanguage"), "OTH");
    // "the locale kept": the settings survive across this test's start() calls, so 1031 is the
    // value the last loop case, deu, wrote.
    EXPECT_EQ(setting("Locale"), "1031");
    EXPECT_EQ(setting("QZVXTALF"), own);
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(SetupTest, CancelChangesNothingAlsoInTheFileChoosers) {
    start();
    ui::WindowId s = openSetup();
    chooseLanguage(s, 4);
    std::string before = driver.text(s, driver.control(s, "?G:QZTALF"));
    // The file chooser is answered with no file, so the text of the file field must stay as it was
    // before the lookup button.
    driver.expectFileDialog(std::nullopt);
    driver.press(s, driver.control(s, "?LOOKUPFILE"));
    EXPECT_EQ(driver.text(s, driver.control(s, "?G:QZTALF")), before);
    driver.selectRow(s, driver.control(s, "?LIST"), 4); // "Dictionary"
    driver.type(s, driver.control(s, "?L:SLANGUAGE"), "deu");
    driver.press(s, driver.control(s, "Cancel"));
    EXPECT_EQ(driver.findWindow("UT:Setup"), nullptr);
    EXPECT_EQ(setting("UserLanguage"), "<missing>");
    // The "deu" typed on the Dictionary page (row 4) is dropped by Cancel; the global language
    // code keeps "enu".
    EXPECT_EQ(G_SLANGUAGE.clip(), "enu");
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(SetupTest, ARestartInFrenchRebuildsTheFrameOnceInFrench) {
    // The French interface file must exist before start, so the restarted frame finds its texts
    // for zones 2 and 3.
    fs::create_directories(workDir);
    writeTypeFile(work("fr_VXTA.LTF"), {{"No Language File Loaded", "Aucun fichier de langue"},
                                        {"No Dictionary Assigned", "Pas de dictionnaire"}});
    start();
    ui::WindowId first = frame();
    ui::WindowId s = openSetup();
    chooseLanguage(s, 2);
    // Apply asks for the restart; OK then closes the setup and the frame is built again in French.
    driver.press(s, driver.control(s, "&Apply Language Change"));
    driver.press(s, driver.control(s, "OK"));
    closeAbout(); // the new frame shows About again
    EXPECT_NE(frame(), first);
    // Only the new frame is left: the old one is gone, not kept beside it.
    EXPECT_EQ(driver.windows().size(), 1u);
    EXPECT_EQ(zone(2), "Aucun fichier de langue");
    EXPECT_EQ(zone(3), "Pas de dictionnaire");
    EXPECT_EQ(exitProgram(), 0);
}

} // namespace
} // namespace vxta::test
