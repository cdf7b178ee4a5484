// About, the window the Translation Assistant shows as its frame opens, on the Qt display: it
// stands in the middle of the frame as the frame is shown, also when the window system sizes
// and moves the frame only after About opened.
#include "assistant_on_qt.h"

namespace vx::qt {
namespace {

class AboutOnQt : public test::AssistantOnQt {};

TEST_F(AboutOnQt, AboutStaysInTheMiddleOfTheFrameAsTheFrameIsSized) {
    start([] { ui::runProgram(vxta::vxtaProgram()); });
    WindowView* about = window("About");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->topWidget()->windowTitle(), QStringLiteral("QZ Translation Assistant"))
        << "not the window system's stand-in, the program's file name";
    WindowView* frame = window("P1$APPFRAME");
    ASSERT_NE(frame, nullptr);
    auto expectCentred = [&](const char* when) {
        SCOPED_TRACE(when);
        const QPoint middle = about->topWidget()->geometry().center();
        const QPoint frameMiddle = frame->frame()->geometry().center();
        EXPECT_NEAR(middle.x(), frameMiddle.x(), 2);
        EXPECT_NEAR(middle.y(), frameMiddle.y(), 2);
    };
    expectCentred("as it opened");
    // The window system gives the frame another size and place after showing it.
    frame->frame()->setGeometry(40, 30, 700, 520);
    settle();
    expectCentred("after the frame was sized");
    EXPECT_TRUE(over(frame, about).save(test::screenshotPath("vxta-about-sized.png")));
    ui::sendInput(ui::input::Accept{about->id(), about->control("?CONTINUEBUTTON")});
    settle();
}

} // namespace
} // namespace vx::qt
