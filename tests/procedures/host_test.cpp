// The host program vxsm driven as the user drives it: the first start, the interface
// language change with its restart, and the preferences window's refusal while another
// window is open.
#include "host/vxsm_host.h"

#include <algorithm>

#include "platform/data/statements.h"
#include "platform/ui/program.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class HostTest : public SourceManagerTest {
protected:
    void startHost() {
        start([] { ui::runProgram(host::vxsmProgram()); });
        frame = driver.window("Main");
        ASSERT_NE(frame, 0u);
    }
    // The splash closes when the user turns to the frame.
    void dismissSplash() {
        if (driver.findWindow("UT:Splash")) driver.activate(frame);
        ASSERT_EQ(driver.findWindow("UT:Splash"), nullptr);
    }
    std::string logOnCount() { return ini("Users", "No", (programFolder / "VXSM.ini").string()); }
    std::string setup(std::string_view key) { return ini("Setup", key, "VXSM.INI"); }

    // A language file of the German interface: the frame's "&Setup" item translated.
    void writeGermanLanguageFile() {
        G_LANGFILE = (programFolder / "de_VXSM.LTF").string();
        auto& f = LANGFILE();
        data::CREATE(f);
        data::OPEN(f, 0x42);
        f.CLEAR();
        f.rec.LOOKUP = "Setup";
        f.rec.LUHOTKEY = "S";
        f.rec.REPLACEMENT = "Einstellungen";
        f.rec.REPHOTKEY = "E";
        f.rec.ENTRYTYPE = "MenuItem";
        data::ADD(f);
        data::CLOSE(f);
    }

    ui::WindowId frame = 0;
};

TEST_F(HostTest, FirstStartInAnEmptyWorkingFolderOpensTheFrameAndCountsTheLogOn) {
    startHost();
    EXPECT_NE(driver.findWindow("UT:Splash"), nullptr) << "the splash shows over the frame";
    EXPECT_EQ(logOnCount(), "1");
    EXPECT_EQ(G_EXTRACTHOTKEYS, 1);

    // The control record names the working folder, without a trailing separator.
    auto& ctl = CTL();
    data::OPEN(ctl, 0x42);
    EXPECT_EQ(data::RECORDS(ctl), 1);
    ctl.SET();
    data::NEXT(ctl);
    const std::string folder = rtl::PATH();
    EXPECT_EQ(ctl.rec.PATHTOFILES.clip(), folder);
    data::CLOSE(ctl);
    EXPECT_TRUE(fs::exists(work / "CTL"));
    EXPECT_EQ(G_PROJECTS.clip(), folder + "/Projects.tps");
    EXPECT_EQ(G_LABELS.clip(), folder + "/Labels.tps");
    EXPECT_EQ(G_DCT.clip(), folder + "/DictFile.ldf");

    press(frame, "?EXIT");
    driver.join();
    EXPECT_EQ(logOnCount(), "0");
    EXPECT_TRUE(driver.windows().empty());
}

TEST_F(HostTest, ApplyingANewInterfaceLanguageRebuildsTheFrameTranslated) {
    writeGermanLanguageFile();
    startHost();
    dismissSplash();
    EXPECT_EQ(property(frame, "?SETUP", ui::PROP_Text), "&Setup");

    press(frame, "?SETUP");
    ui::WindowId setupWindow = driver.window("UT:Setup");
    ASSERT_NE(setupWindow, 0u);
    driver.selectRow(setupWindow, driver.control(setupWindow, "?NAVLIST"), 2);
    press(setupWindow, "?GERMAN");
    press(setupWindow, "?G:RESTART");
    press(setupWindow, "?OK");

    EXPECT_EQ(setup("UserLanguage"), "deu");
    EXPECT_EQ(setup("Locale"), "1031");
    EXPECT_EQ(setup("VxsmLF"), (programFolder / "de_VXSM.LTF").string());
    EXPECT_EQ(driver.findWindow("UT:Setup"), nullptr);
    const ui::WindowId rebuilt = driver.window("Main");
    ASSERT_NE(rebuilt, 0u);
    EXPECT_NE(rebuilt, frame) << "the frame was built again";
    EXPECT_EQ(property(rebuilt, "?SETUP", ui::PROP_Text), "&Einstellungen");

    frame = rebuilt;
    dismissSplash();
    press(frame, "?EXIT");
    driver.join();
    EXPECT_EQ(logOnCount(), "0");
}

// The interface-language file collects the texts of the windows that it does not translate:
// made when there is none, it holds them once the program ends, for a translator to fill in.
TEST_F(HostTest, TheInterfaceLanguageFileCollectsTheTextsItLacks) {
    const std::string languageFile = (programFolder / "en_VXSM.ltf").string();
    startHost();
    dismissSplash();
    press(frame, "?EXIT");
    driver.join();
    ASSERT_TRUE(fs::exists(languageFile));
    G_LANGFILE = languageFile;
    auto& f = LANGFILE();
    data::OPEN(f, 0x40);
    ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
    std::vector<std::string> texts;
    f.SET();
    for (data::NEXT(f); rtl::ERRORCODE() == 0; data::NEXT(f))
        texts.emplace_back(f.rec.LOOKUP.clip());
    data::CLOSE(f);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Setup"), texts.end())
        << "the frame's menu item, its hot key taken out";
}

// Installed where the user may not write (no one may create a file in /proc), the program
// keeps its log-on count and its interface-language file in the INI folder.
TEST_F(HostTest, InstalledWhereNoOneMayWriteItKeepsItsSettingsInTheIniFolder) {
    rtl::setProgramFolder("/proc");
    startHost();
    EXPECT_EQ(ini("Users", "No", "VXSM.INI"), "1");
    dismissSplash();
    press(frame, "?EXIT");
    driver.join();
    EXPECT_EQ(ini("Users", "No", "VXSM.INI"), "0");
    EXPECT_EQ(setup("VxsmLF"), "<missing>") << "nothing chosen, nothing stored";
    EXPECT_EQ(G_VXSMLF.clip(), (root / "ini" / "en_VXSM.ltf").string());
    EXPECT_TRUE(fs::exists(root / "ini" / "en_VXSM.ltf")) << "the texts it lacks collected there";
}

TEST_F(HostTest, ApplyingTheSameLanguageClosesOnlyTheSetupAndExitStillEnds) {
    startHost();
    dismissSplash();
    press(frame, "?SETUP");
    ui::WindowId setupWindow = driver.window("UT:Setup");
    driver.selectRow(setupWindow, driver.control(setupWindow, "?NAVLIST"), 2);
    press(setupWindow, "?G:RESTART");
    press(setupWindow, "?OK");
    EXPECT_EQ(driver.findWindow("UT:Setup"), nullptr);
    EXPECT_EQ(driver.window("Main"), frame) << "the frame stays";
    EXPECT_EQ(G_RESTART, 0);
    press(frame, "?EXIT");
    driver.join();
    EXPECT_TRUE(driver.windows().empty());
}

TEST_F(HostTest, SetupRefusesWhileAnotherWindowIsOpen) {
    startHost();
    dismissSplash();
    press(frame, "?LABELS");
    ASSERT_NE(driver.findWindow("BrowseLabels"), nullptr);
    driver.expectMessage(rtl::BUTTON_OK,
                         "Please close all other active windows before calling this procedure");
    press(frame, "?SETUP");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].caption, "Other Windows Open");
    EXPECT_EQ(driver.findWindow("UT:Setup"), nullptr);
    EXPECT_EQ(GLOBALRESPONSE, 2);
    press(frame, "?EXIT");
    driver.join();
}

} // namespace
} // namespace vx::procedures::test
