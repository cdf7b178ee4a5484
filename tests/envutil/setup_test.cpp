// The setup window: saving the preferences, the rebuild in a new language, the refusal while
// other windows are open, Cancel; and the splash that closes on its timer.
#include <filesystem>

#include "platform/data/statements.h"
#include "platform/rtl/ini.h"
#include "suitedata/records.h"
#include "vxev_fixture.h"

namespace vxev::test {
namespace {

namespace fs = std::filesystem;
using vx::rtl::BUTTON_OK;

class SetupTest : public VxevTest {
protected:
    void startWithoutSplash() {
        startProgram();
        ASSERT_NE(driver.findWindow("Splash"), nullptr);
        driver.advanceClock(800); // eight seconds
        ASSERT_EQ(driver.findWindow("Splash"), nullptr) << "the splash closes on its timer";
    }
    vx::ui::WindowId openSetup() {
        pressMenu("?PREFERENCES");
        return driver.findWindow("UT:Setup") ? driver.window("UT:Setup") : 0;
    }
    void showPage(vx::ui::WindowId setup, int row) {
        driver.selectRow(setup, driver.control(setup, "?NAVLIST"), row);
    }
    std::string setting(std::string_view key) {
        return vx::rtl::GETINI("Setup", key, "(missing)", "vxev.INI");
    }
};

TEST_F(SetupTest, GermanWithApplyRebuildsTheFrameWithoutItOnlySaves) {
    startWithoutSplash();
    const vx::ui::WindowId first = frame;
    auto setup = openSetup();
    ASSERT_NE(setup, 0u);
    showPage(setup, 2);
    press(setup, "German");
    press(setup, "?G:RESTART");
    press(setup, "?OK");
    EXPECT_EQ(setting("UserLanguage"), "deu");
    EXPECT_EQ(setting("Locale"), "1031");
    EXPECT_EQ(setting("VxsmLF"), inWork("de_VXSM.LTF"));
    frame = driver.window("Main");
    EXPECT_NE(frame, first) << "the frame was built again";
    EXPECT_EQ(G_LOCALE, 1031u);
    EXPECT_EQ(G_RESTART, 0);

    driver.advanceClock(800);
    setup = openSetup();
    showPage(setup, 2);
    press(setup, "French");
    press(setup, "?OK");
    EXPECT_EQ(setting("UserLanguage"), "fra");
    EXPECT_EQ(driver.window("Main"), frame) << "no rebuild without the check box";
    endProgram();
}

TEST_F(SetupTest, RefusedWhileAnotherWindowIsOpenAndCancelPutsBackWhatTheProgramHad) {
    startProgram();
    // The splash is another window.
    driver.expectMessage(BUTTON_OK, "Please close all other active windows before calling this "
                                    "procedure");
    EXPECT_EQ(openSetup(), 0u);
    driver.advanceClock(800);
    pressMenu("?ENVIRONMENTFILES");
    driver.expectMessage(BUTTON_OK);
    EXPECT_EQ(openSetup(), 0u);
    press(driver.window("EnvB"), "?CLOSE");

    const std::string dictionary(G_DICTFILE.clip());
    auto setup = openSetup();
    ASSERT_NE(setup, 0u);
    showPage(setup, 3);
    driver.type(setup, driver.control(setup, "?G:LTFEXT"), "xyz");
    showPage(setup, 4);
    driver.type(setup, driver.control(setup, "?G:DICTFILE"), inWork("other.ldf"));
    press(setup, "?CANCEL");
    EXPECT_EQ(driver.findWindow("UT:Setup"), nullptr);
    EXPECT_EQ(G_LTFEXT.str(), "Typ");
    EXPECT_EQ(std::string(G_DICTFILE.clip()), dictionary);
    EXPECT_EQ(setting("LtfExt"), "(missing)") << "nothing saved";
    endProgram();
}

TEST_F(SetupTest, AfterTheSetupWindowTheBrowseStillListsTheDataPathsEnvironments) {
    // The data path is a folder of its own, holding one environment.
    const std::string data = (root / "data").string();
    fs::create_directories(data);
    fs::create_directories(work);
    {
        vx::data::RecordFile<vx::suitedata::CtlRecord> ctl(vx::suitedata::ctlLayout(),
                                                           vx::data::fixedName(inWork("CTL")));
        vx::data::CREATE(ctl);
        vx::data::OPEN(ctl, 0x42);
        ctl.rec.PATHTOFILES = data;
        vx::data::ADD(ctl);
        vx::data::CLOSE(ctl);
        vx::data::RecordFile<EnvRecord> env(envLayout(), vx::data::fixedName(data + "/Env.tps"));
        vx::data::CREATE(env);
        vx::data::OPEN(env, 0x42);
        env.rec.ENVID = 1;
        env.rec.LANGUAGECODE = "fra";
        vx::data::ADD(env);
        vx::data::CLOSE(env);
    }
    startWithoutSplash();
    auto setup = openSetup();
    ASSERT_NE(setup, 0u);
    press(setup, "?OK");
    pressMenu("?ENVIRONMENTFILES");
    auto browse = driver.window("EnvB");
    EXPECT_EQ(column(browse, "?List", 0), std::vector<std::string>{"fra"});
    EXPECT_EQ(std::string(ENV_NAME.clip()), data + "/Env.tps");
    press(browse, "?CLOSE");
    endProgram();
}

TEST_F(SetupTest, TheLinkLabelsAskTheDesktopToOpenTheirTargets) {
    startWithoutSplash();
    auto setup = openSetup();
    ASSERT_NE(setup, 0u);
    press(setup, "?WEBLINK");
    press(setup, "?MAILLINK");
    ASSERT_EQ(driver.linkRequests().size(), 2u);
    EXPECT_EQ(driver.linkRequests()[0].target.rfind("https://", 0), 0u);
    EXPECT_EQ(driver.linkRequests()[1].target.rfind("mailto:", 0), 0u);
    press(setup, "?CANCEL");
    endProgram();
}

} // namespace
} // namespace vxev::test
