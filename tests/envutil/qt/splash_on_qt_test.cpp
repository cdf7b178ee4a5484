// The splash window as the Environment Utility starts on the Qt display: it stands in the
// middle of the frame as the frame is shown, also when the window system sizes the frame
// only after the splash opened.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "gui/qt/framewindow.h"
#include "vxev_on_qt.h"

namespace vx::qt {
namespace {

class VxevSplashOnQt : public test::VxevOnQt {};

TEST_F(VxevSplashOnQt, TheSplashStaysInTheMiddleOfTheFrameAsTheFrameIsSized) {
    start([] { ui::runProgram(vxev::vxevProgram()); });
    frame = window("Main");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(waitFor([&] { return display.findWindow("Splash") != nullptr; }));
    WindowView* splash = display.findWindow("Splash");
    QWidget* viewport = frame->frame()->mdiArea()->viewport();
    auto expectCentred = [&](const char* when) {
        SCOPED_TRACE(when);
        const QPoint middle = splash->topWidget()->geometry().center();
        EXPECT_NEAR(middle.x(), viewport->rect().center().x(), 2);
        EXPECT_NEAR(middle.y(), viewport->rect().center().y(), 2);
    };
    expectCentred("as it opened");
    // The window system gives the frame another size after showing it (a window manager
    // maximising it): the splash goes with the frame's middle.
    frame->frame()->resize(700, 520);
    settle();
    ASSERT_NE(display.findWindow("Splash"), nullptr);
    save(frame->topWidget(), "vxev-splash-sized.png");
    expectCentred("after the frame was sized");
}

} // namespace
} // namespace vx::qt
