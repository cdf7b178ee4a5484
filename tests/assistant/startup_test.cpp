// Start-up, settings and the frame: first start, restart in another language, the last
// file offered at start, enabling by state.
#include "assistant/assistant_fixture.h"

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

} // namespace
} // namespace vxta::test
