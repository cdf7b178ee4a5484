// The About window: its version line, a click that closes it, and the place it was left.
#include "tests/assistant/assistant_fixture.h"

namespace vxta::test {
namespace {

TEST_F(AssistantTest, AboutShowsTheVersionClosesOnAClickAndOpensWhereItWasLeft) {
    start(false);
    ui::WindowId about = driver.window("About");
    EXPECT_EQ(driver.text(about, driver.control(about, "?VERSIONSTRING")), "Version 5.50  0006");
    driver.move(about, 40, 30);
    closeAbout();
    EXPECT_EQ(driver.findWindow("About"), nullptr);
    EXPECT_EQ(setting("XPos", "About"), "40");
    EXPECT_EQ(setting("YPos", "About"), "30");

    pressMenu("&About");
    about = driver.window("About");
    EXPECT_EQ(driver.property(about, 0, ui::PROP_Xpos), "40");
    EXPECT_EQ(driver.property(about, 0, ui::PROP_Ypos), "30");
    closeAbout();
    EXPECT_EQ(driver.findWindow("About"), nullptr);
    EXPECT_EQ(exitProgram(), 0);
}

} // namespace
} // namespace vxta::test
