// Requests between windows of different threads: counting the open windows, closing the
// other threads' windows on request, posting to one window, and help.
#include <atomic>
#include <string>

#include "platform/ui/dialogs.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "uitest.h"

namespace vx::ui {
namespace {

using test::DriverTest;

class WindowRequestsTest : public DriverTest {};

// A frame and one child on a thread of its own; the child refuses its first close when told.
struct FrameAndChild {
    std::atomic<bool> refuse{false};
    std::atomic<int> childAccepted{0};
    std::atomic<int> frameAccepted{0};
    std::atomic<int> dialogAccepted{0};
    std::atomic<int> countSeen{-1};
    std::atomic<bool> closedAll{false};
    WindowId frameId = 0;

    void child() {
        Window w("P1$CHILD", CREATE_Window);
        w.setProperty(0, PROP_Text, "Child");
        w.OPEN("Child");
        while (ACCEPT()) {
            if (EVENT() == EVENT_Accepted) ++childAccepted;
            if (EVENT() == EVENT_CloseWindow && refuse) CYCLE();
        }
        w.CLOSE();
    }
    void dialog() {
        Window d("P1$DIALOG", CREATE_Window);
        d.setProperty(0, PROP_Text, "Dialog");
        d.OPEN("Dialog");
        while (ACCEPT()) {
            if (EVENT() == EVENT_Accepted) {
                ++dialogAccepted;
                BREAK();
            }
        }
        d.CLOSE();
    }
    void frame() {
        Window w =
            application("P1$FRAME", "Frame")
                .menubar({menu("&File", {item("&Count"), item("&Close others"), item("&Dialog")})})
                .build();
        w.OPEN("Main");
        frameId = w.id();
        START([this] { child(); }, 25000);
        while (ACCEPT()) {
            if (EVENT() != EVENT_Accepted) continue;
            ++frameAccepted;
            if (FIELD() == -2) countSeen = openWindowCount({w.id()});
            if (FIELD() == -3) closedAll = closeOtherWindows();
            if (FIELD() == -4) dialog();
        }
        w.CLOSE();
    }
};

TEST_F(WindowRequestsTest, OpenWindowsAreCountedLeavingOutTheGivenOnes) {
    FrameAndChild app;
    driver.start([&] { app.frame(); });
    driver.press("Frame", "&Count");
    EXPECT_EQ(app.countSeen.load(), 1); // the child; the frame is left out
    driver.close(driver.window("Frame"));
    driver.join();
}

TEST_F(WindowRequestsTest, ClosingTheOtherWindowsAnswersFalseWhileOneRefuses) {
    FrameAndChild app;
    app.refuse = true;
    driver.start([&] { app.frame(); });
    driver.press("Frame", "&Close others");
    EXPECT_FALSE(app.closedAll.load());
    EXPECT_NE(driver.findWindow("Child"), nullptr);
    app.refuse = false;
    driver.press("Frame", "&Close others");
    EXPECT_TRUE(app.closedAll.load());
    EXPECT_EQ(driver.findWindow("Child"), nullptr);
    EXPECT_NE(driver.findWindow("Frame"), nullptr);
    driver.close(driver.window("Frame"));
    driver.join();
}

TEST_F(WindowRequestsTest, PostToAWindowWaitsForItWhileADialogOfItsThreadIsOpen) {
    FrameAndChild app;
    driver.start([&] { app.frame(); });
    driver.press("Frame", "&Dialog");
    ASSERT_NE(driver.findWindow("Dialog"), nullptr);
    int before = app.frameAccepted.load();
    // From the child's thread: one event for the frame itself, none for the dialog.
    driver.start([&] { POSTTO(app.frameId, EVENT_Accepted, -2); });
    EXPECT_EQ(app.dialogAccepted.load(), 0);
    EXPECT_EQ(app.frameAccepted.load(), before);
    driver.start([&] { POST(EVENT_Accepted, 0, 1); }); // thread 1's current window: the dialog
    EXPECT_EQ(app.dialogAccepted.load(), 1);
    EXPECT_EQ(app.frameAccepted.load(), before + 1); // the frame took its event after
    driver.close(driver.window("Frame"));
    driver.join();
}

TEST_F(WindowRequestsTest, HelpIsRecordedWithTheFileAndContext) {
    onPlatform([] {
        HELPFILE("VXTA.Hlp");
        HELP("~Editing_Language_Files");
    });
    ASSERT_EQ(driver.helpRequests().size(), 1u);
    EXPECT_EQ(driver.helpRequests()[0].file, "VXTA.Hlp");
    EXPECT_EQ(driver.helpRequests()[0].context, "~Editing_Language_Files");
    EXPECT_EQ(driver.helpRequests()[0].thread, 1);
}

} // namespace
} // namespace vx::ui
