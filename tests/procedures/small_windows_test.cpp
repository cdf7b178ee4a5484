// The filter, splash and about windows.
#include "procedures/browse/vxsmb.h"
#include "procedures/utility/vxsmu.h"
#include "source_manager_fixture.h"
#include "tests/engine/engine_files_support.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class SmallWindowsTest : public SourceManagerTest {};

TEST_F(SmallWindowsTest, FilterWindowGivesTheTypedTextOnlyOnOk) {
    struct Case {
        const char* typed;
        bool ok;
        const char* expected; // the caller's 20-character filter afterwards
    };
    const Case cases[] = {
        {"Alpha", true, "Alpha"},
        {"", true, ""}, // no filter
        {"A text longer than twenty characters", true, "A text longer than t"},
        {"Beta", false, "old filter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        rtl::String<20> filter("old filter");
        start([&] { vxsmu::UT_FilterWindow({filter.data(), filter.size}); });
        ui::WindowId w = driver.window("Filter");
        ASSERT_NE(w, 0u);
        EXPECT_EQ(text(w, "?L:FILTER"), "") << "the current filter is not shown";
        EXPECT_EQ(property(w, "?L:FILTER", ui::PROP_Fill), std::to_string(0x8080FF));
        driver.type(w, driver.control(w, "?L:FILTER"), c.typed);
        press(w, c.ok ? "?OK" : "?CANCEL");
        driver.join();
        EXPECT_EQ(filter.clip(), c.expected);
        EXPECT_EQ(GLOBALRESPONSE, c.ok ? 1 : 2);
    }
}

TEST_F(SmallWindowsTest, SplashClosesOnItsTimerOnActivationElsewhereOrOnAClick) {
    enum class Ending { Timer, OtherWindow, Click };
    for (Ending ending : {Ending::Timer, Ending::OtherWindow, Ending::Click}) {
        SCOPED_TRACE(static_cast<int>(ending));
        start([] {
            ui::Window other("Other", ui::CREATE_Window);
            other.OPEN("Other");
            ui::START(vxsmu::UT_Splash);
            while (ui::ACCEPT()) {
            }
        });
        ui::WindowId splash = driver.window("UT:Splash");
        ASSERT_NE(splash, 0u);
        EXPECT_EQ(text(splash, "?VERSION"), "Version 5.50  0006");
        switch (ending) {
        case Ending::Timer:
            driver.advanceClock(799);
            EXPECT_NE(driver.findWindow("UT:Splash"), nullptr) << "still shown before 8 seconds";
            driver.advanceClock(1);
            break;
        case Ending::OtherWindow:
            driver.activate(driver.window("Other"));
            break;
        case Ending::Click:
            press(splash, "?REGION");
            break;
        }
        EXPECT_EQ(driver.findWindow("UT:Splash"), nullptr);
        driver.close(driver.window("Other"));
        driver.join();
    }
}

// The version line is set once the splash is open: its word goes through the interface
// language, the number after it does not.
TEST_F(SmallWindowsTest, TheSplashsVersionLineIsInTheInterfaceLanguage) {
    const std::string languageFile = (work / "de_VXSM.ltf").string();
    engine::test::writeTypes(languageFile, {{"Version", "", "Fassung", "", "String"}});
    VXTrn.INIT(engine::ENGINE_Load | engine::ENGINE_Export, languageFile);
    start([] { vxsmu::UT_Splash(); });
    ui::WindowId splash = driver.window("UT:Splash");
    ASSERT_NE(splash, 0u);
    EXPECT_EQ(text(splash, "?VERSION"), "Fassung 5.50  0006");
    press(splash, "?REGION");
    driver.join();
    VXTrn.KILL();
}

TEST_F(SmallWindowsTest, AboutShowsTheProductAndItsVersion) {
    start(vxsmb::AboutIRF);
    ui::WindowId about = driver.window("AboutIRF");
    ASSERT_NE(about, 0u);
    const std::pair<std::string, std::string> shown[] = {
        {property(about, "", ui::PROP_Text), "QZ Polyglint"},
        {text(about, "?VERSION"), "Version: 5.50  0006"},
        {property(about, "?EXIT", ui::PROP_Tip), "Exit"},
        {property(about, "", ui::PROP_Hlp), "~RESOURCE_MANAGER"},
    };
    for (const auto& [actual, expected] : shown) EXPECT_EQ(actual, expected);
    press(about, "?EXIT");
    driver.join();
    EXPECT_TRUE(driver.windows().empty());
}

} // namespace
} // namespace vx::procedures::test
