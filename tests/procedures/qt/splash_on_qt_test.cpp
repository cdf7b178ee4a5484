// The splash window on the Qt display: a click on it closes it.
#include <atomic>

#include "procedures/utility/vxsmu.h"
#include "source_manager_on_qt.h"

namespace vx::qt {
namespace {

class SplashOnQtTest : public test::SourceManagerOnQt {};

TEST_F(SplashOnQtTest, AClickAnywhereOnTheSplashClosesIt) {
    // The middle falls on the title, a corner on the frame's panels: the region lies over all.
    const char* places[] = {"?TITLE", "?IMAGE", "?VERSION"};
    for (const char* place : places) {
        SCOPED_TRACE(place);
        std::atomic<bool> ended = false;
        start([&ended] {
            vxsmu::UT_Splash();
            ended = true;
        });
        WindowView* splash = window("UT:Splash");
        ASSERT_NE(splash, nullptr);
        QWidget* target = widget(splash, place);
        ASSERT_NE(target, nullptr);
        test::systemClick(target);
        settle();
        EXPECT_EQ(display.findWindow("UT:Splash"), nullptr);
        EXPECT_TRUE(ended);
        stop();
    }
}

} // namespace
} // namespace vx::qt
