#include <atomic>
#include <string>
#include <vector>

#include "platform/rtl/date.h"
#include "platform/rtl/environment.h"
#include "platform/rtl/system.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/display.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "uitest.h"

namespace vx::ui {
namespace {

using test::DriverTest;

class ThreadsTest : public DriverTest {};

TEST_F(ThreadsTest, NoTwoPlatformThreadsEverRunAtOnce) {
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    long shared = 0; // touched without a lock of its own: the run lock must cover it
    auto work = [&] {
        for (int i = 0; i < 200; ++i) {
            int now = ++running;
            most = std::max(most.load(), now);
            long seen = shared;
            shared = seen + 1;
            --running;
            YIELD();
        }
    };
    onPlatform([&] {
        START(work, 25000);
        START(work, 25000);
        work();
    });
    EXPECT_EQ(most.load(), 1);
    EXPECT_EQ(shared, 600);
}

// Input that reaches the model after its last thread ended (the window system activating a
// window as the last one closed) has no thread left to apply it: the program waits for the
// user all the same, rather than counting as busy for ever.
TEST_F(ThreadsTest, InputAfterTheLastThreadEndedLeavesTheProgramWaiting) {
    onPlatform([] {});
    sendInput(input::Activate{1});
    EXPECT_TRUE(programWaits());
}

TEST_F(ThreadsTest, StartNumbersThreadsAndRecordsTheStack) {
    std::vector<int> numbers;
    onPlatform([&] {
        numbers.push_back(THREAD());
        int second = START([&] { numbers.push_back(THREAD()); }, 25000);
        EXPECT_EQ(threadStackSize(second), 25000);
        YIELD();
    });
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
}

// A frame on thread 1 and MDI children on threads of their own, each of which posts an
// accepted event for a frame menu item to thread 1.
struct FrameWithChildren {
    std::atomic<int> frameSawPost{0};
    std::atomic<int> childrenClosed{0};
    bool refuseFirstClose = false;

    void child(int number) {
        Window w("P1$CHILD", CREATE_Window);
        w.setProperty(0, PROP_Text, "Child " + std::to_string(number));
        w.setProperty(0, PROP_MDI, 1);
        w.OPEN("Child");
        bool refused = false;
        while (ACCEPT()) {
            if (EVENT() == EVENT_OpenWindow) POST(EVENT_Accepted, -2, 1);
            if (EVENT() == EVENT_CloseWindow && refuseFirstClose && number == 1 && !refused) {
                refused = true;
                CYCLE();
            }
        }
        w.CLOSE();
        ++childrenClosed;
    }

    void frame() {
        Window w = application("P1$FRAME", "Frame")
                       .menubar({menu("&File", {item("&Open"), item("E&xit")})})
                       .build();
        w.OPEN("Main");
        START([this] { child(1); }, 25000);
        START([this] { child(2); }, 25000);
        while (ACCEPT()) {
            if (EVENT() == EVENT_Accepted && FIELD() == -2) ++frameSawPost;
        }
        w.CLOSE();
    }
};

TEST_F(ThreadsTest, ClosingTheFrameClosesEveryThreadsWindowsFirst) {
    FrameWithChildren app;
    driver.start([&] { app.frame(); });
    EXPECT_EQ(app.frameSawPost.load(), 2);
    EXPECT_EQ(driver.windows().size(), 3u);
    EXPECT_NE(driver.findWindow("Child 2"), nullptr);
    EXPECT_EQ(driver.findWindow("Child 2")->thread, 3);
    driver.close(driver.window("Frame"));
    EXPECT_EQ(app.childrenClosed.load(), 2);
    EXPECT_TRUE(driver.windows().empty());
    driver.join();
}

TEST_F(ThreadsTest, AFrameStaysOpenWhenAChildRefusesToClose) {
    FrameWithChildren app;
    app.refuseFirstClose = true;
    driver.start([&] { app.frame(); });
    driver.close(driver.window("Frame"));
    EXPECT_EQ(app.childrenClosed.load(), 1);
    EXPECT_NE(driver.findWindow("Frame"), nullptr);
    EXPECT_NE(driver.findWindow("Child 1"), nullptr);
    driver.close(driver.window("Frame")); // the child gives in the second time
    EXPECT_EQ(app.childrenClosed.load(), 2);
    EXPECT_TRUE(driver.windows().empty());
    driver.join();
}

TEST_F(ThreadsTest, MessageBoxesAreAnsweredByTheDisplay) {
    std::vector<int> answers;
    driver.expectMessage(rtl::BUTTON_NO, "Save changes?|Really?");
    driver.expectMessage(2, "Pick");
    onPlatform([&] {
        answers.push_back(rtl::MESSAGE("Save changes?|Really?", "File Changed", rtl::ICON_QUESTION,
                                       "6", rtl::BUTTON_YES));
        answers.push_back(rtl::MESSAGE("Pick", "Custom", std::nullopt, "&One|&Two|&Three"));
    });
    EXPECT_EQ(answers, (std::vector<int>{rtl::BUTTON_NO, 2}));
    ASSERT_EQ(driver.messages().size(), 2u);
    const auto& box = driver.messages()[0];
    EXPECT_EQ(box.caption, "File Changed");
    EXPECT_EQ(box.defaultButton, rtl::BUTTON_YES);
    ASSERT_EQ(box.buttons.size(), 2u);
    EXPECT_EQ(box.buttons[0].value, rtl::BUTTON_YES);
    EXPECT_EQ(box.buttons[0].text, rtl::environment().buttons[1]);
    EXPECT_EQ(driver.messages()[1].buttons[2].text, "&Three");
}

TEST(ThreadsDriverTest, AnUnexpectedMessageBoxFailsWithItsText) {
    TestDriver driver;
    std::vector<std::string> failures;
    driver.onFailure([&](const std::string& m) { failures.push_back(m); });
    int answer = 0;
    driver.start([&] { answer = rtl::MESSAGE("Disk full", {}, {}, "6", rtl::BUTTON_NO); });
    driver.join();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Disk full"), std::string::npos);
    EXPECT_EQ(answer, rtl::BUTTON_NO); // the program went on with the default
}

TEST_F(ThreadsTest, FileDialogAnswersAndFieldLimits) {
    driver.expectFileDialog("/tmp/dict.ldf");
    driver.expectFileDialog(std::nullopt);
    driver.expectFileDialog("/a/path/longer/than/the/field.ldf");
    bool chosen = false, cancelled = true, tooLong = true;
    std::string file = "old.ldf";
    rtl::String<10> field("x");
    onPlatform([&] {
        chosen = FILEDIALOG("Dictionary Files", file, "Dictionary files|*.ldf|All files|*.*",
                            FILE_KeepDir | FILE_Save);
        std::string other = "keep";
        cancelled = FILEDIALOG("Open", other, "All|*.*", FILE_KeepDir);
        EXPECT_EQ(other, "keep");
        tooLong = FILEDIALOG("Open", field, "All|*.*", FILE_KeepDir);
    });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(file, "/tmp/dict.ldf");
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(tooLong);
    EXPECT_EQ(field.str(), "x"); // never cut
    ASSERT_EQ(driver.fileDialogs().size(), 3u);
    const auto& dialog = driver.fileDialogs()[0];
    EXPECT_EQ(dialog.file, "old.ldf");
    ASSERT_EQ(dialog.masks.size(), 2u);
    EXPECT_EQ(dialog.masks[1].pattern, "*.*");
    EXPECT_EQ(dialog.flags, FILE_KeepDir | FILE_Save);
}

TEST_F(ThreadsTest, PopupMenusCountChoicesWithoutSeparators) {
    driver.expectPopup(3);
    driver.expectPopup(4); // disabled: nothing chosen
    std::vector<int> chosen;
    onPlatform([&] {
        chosen.push_back(POPUP("Change|Delete|-|Dictionary Lookup|~Apply Changes"));
        chosen.push_back(POPUP("Change|Delete|-|Dictionary Lookup|~Apply Changes"));
    });
    EXPECT_EQ(chosen, (std::vector<int>{3, 0}));
}

TEST_F(ThreadsTest, TheVirtualClockDrivesTimers) {
    std::vector<long> ticks;
    driver.setClock(80000, 100 * 3600 * 10 + 1); // 10:00
    driver.start([&] {
        Window w = window("P1$CLOCK", "Clock").timer(300).build();
        w.OPEN();
        while (ACCEPT())
            if (EVENT() == EVENT_Timer) ticks.push_back(rtl::CLOCK());
    });
    driver.advanceClock(299);
    EXPECT_TRUE(ticks.empty());
    driver.advanceClock(700);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks[0], 100 * 3600 * 10 + 1 + 300);
    EXPECT_EQ(ticks[2], 100 * 3600 * 10 + 1 + 900);
    EXPECT_EQ(rtl::TODAY(), 80000);
    driver.close(driver.window("Clock"));
    driver.join();
}

// Input that reaches an earlier window of a thread while a later one runs (sent before the
// display knew of the later one, or by a display that lets it through) is dropped: the
// earlier window is inert, and nothing is replayed when it is on top again. What the window
// system does to it (its size, its place) is still taken.
TEST_F(ThreadsTest, AnEarlierWindowOfTheThreadTakesNoInputWhileALaterOneRuns) {
    std::vector<std::string> events;
    driver.start([&] {
        Window browse =
            window("P1$BROWSE", "Browse")
                .at(0, 0, 200, 100)
                .resize()
                .controls({button("&Insert").equate("?INSERT"), entry("@s10").equate("?NAME")})
                .build();
        browse.OPEN();
        while (ACCEPT()) {
            if (EVENT() == EVENT_Sized) events.push_back("sized");
            if (EVENT() != EVENT_Accepted) continue;
            events.push_back("insert");
            Window form = window("P1$FORM", "Form").controls({button("OK").equate("?OK")}).build();
            form.OPEN();
            while (ACCEPT())
                if (EVENT() == EVENT_Accepted) BREAK();
            form.CLOSE();
        }
    });
    WindowId browse = driver.window("Browse");
    driver.press(browse, driver.control(browse, "?INSERT"));
    ASSERT_NE(driver.findWindow("Form"), nullptr);
    driver.press(browse, driver.control(browse, "?INSERT"));
    driver.key(browse, driver.control(browse, "?INSERT"), EnterKey);
    driver.close(browse);
    driver.resize(browse, 300, 150);
    driver.press("Form", "?OK");
    EXPECT_EQ(driver.findWindow("Form"), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"insert", "sized"}));
    ASSERT_NE(driver.findWindow("Browse"), nullptr) << "its close box was replayed";
    driver.press(browse, driver.control(browse, "?INSERT"));
    EXPECT_NE(driver.findWindow("Form"), nullptr) << "on top again, it takes input";
    driver.press("Form", "?OK");
    driver.close(browse);
    driver.join();
}

// A button its window keeps reachable takes a press while a later window of its thread runs
// (a process's Cancel below the window of the step it runs): the later window is asked to
// close, and the press then reaches its own window. Its other controls stay inert.
TEST_F(ThreadsTest, AReachableButtonOfACoveredWindowClosesTheWindowsAboveAndThenTakesThePress) {
    std::vector<std::string> events;
    driver.start([&] {
        Window process =
            window("P1$PROCESS", "Process")
                .controls({button("Cancel").equate("?CANCEL"), button("Other").equate("?OTHER")})
                .build();
        process.OPEN();
        process.setProperty(process.feq("?CANCEL"), PROP_Reachable, 1);
        Window step = window("P1$STEP", "Step").build();
        step.OPEN();
        while (ACCEPT())
            if (EVENT() == EVENT_CloseWindow) events.push_back("step closed");
        step.CLOSE();
        while (ACCEPT()) {
            if (EVENT() != EVENT_Accepted) continue;
            events.push_back(FIELD() == process.feq("?CANCEL") ? "cancel" : "other");
            BREAK();
        }
        process.CLOSE();
    });
    WindowId process = driver.window("Process");
    driver.press(process, driver.control(process, "?OTHER"));
    ASSERT_NE(driver.findWindow("Step"), nullptr) << "an ordinary button stays inert";
    driver.press(process, driver.control(process, "?CANCEL"));
    EXPECT_EQ(driver.findWindow("Step"), nullptr);
    EXPECT_EQ(driver.findWindow("Process"), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"step closed", "cancel"}));
    for (const char* open : {"Step", "Process"})
        if (driver.findWindow(open)) driver.close(driver.window(open));
    driver.join();
}

} // namespace
} // namespace vx::ui
