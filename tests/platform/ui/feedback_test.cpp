// Window activation (lose-focus events), BEEP and the wait cursor, and a drop list bound to
// a variable.
#include <vector>

#include "platform/rtl/text.h"
#include "platform/ui/feedback.h"
#include "platform/ui/resource.h"
#include "uitest.h"

namespace vx::ui::test {
namespace {

class FeedbackTest : public DriverTest {};

// Two windows on their own threads, each recording the lose-focus events it gets.
TEST_F(FeedbackTest, TheWindowTheUserLeavesLosesTheFocus) {
    std::vector<std::string> lost;
    // Builds a program that opens a window titled name and records each lose-focus event it gets.
    // name is captured by value, so each program keeps its own copy, while lost is shared by both.
    auto procedure = [&lost](std::string name) {
        return [&lost, name] {
            Window w(name, CREATE_Window);
            w.OPEN(name);
            while (ACCEPT())
                if (EVENT() == EVENT_LoseFocus) lost.push_back(name);
        };
    };
    driver.start([&] {
        // START runs First as its own procedure, and the empty ACCEPT loop keeps this program
        // running.
        START(procedure("First"));
        while (ACCEPT()) {
        }
    });
    driver.start(procedure("Second"));
    EXPECT_EQ(lost, std::vector<std::string>{"First"}) << "a new window takes the focus";
    // Going back to First takes the focus from Second, which records the second event.
    driver.activate(driver.window("First"));
    EXPECT_EQ(lost, (std::vector<std::string>{"First", "Second"}));
    driver.activate(driver.window("First"));
    EXPECT_EQ(lost.size(), 2u) << "activating the active window changes nothing";
    driver.close(driver.window("First"));
    driver.close(driver.window("Second"));
}

TEST_F(FeedbackTest, BeepAndWaitCursorReachTheDisplay) {
    onPlatform([] {
        BEEP();
        {
            // WaitCursor shows the wait cursor while it lives. Leaving the block restores the
            // plain cursor, which is recorded as "".
            WaitCursor wait;
            BEEP(2);
        }
    });
    // BEEP() is recorded as 0 and BEEP(2) as 2.
    EXPECT_EQ(driver.beeps(), (std::vector<int>{0, 2}));
    EXPECT_EQ(driver.cursors(), (std::vector<std::string>{std::string(CURSOR_Wait), ""}));
}

TEST_F(FeedbackTest, ADropListShowsAndTakesItsVariable) {
    registerResources(
        "feedbacktest",
        {window("Types", "Types")
             .controls({dropList().equate("?TYPE").from("WinTitle|Message|String")})});
    // "Message" is the second of the list's three items, so the list opens with row 2 selected.
    // Choosing row 3 writes "String" into type padded to 20, which is why the check uses clip.
    rtl::String<20> type("Message");
    driver.start([&] {
        Window w = loadWindow("feedbacktest", "Types");
        w.USE(w.feq("?TYPE"), USE(type));
        w.OPEN("Types");
        while (ACCEPT()) {
        }
    });
    WindowId w = driver.window("Types");
    const int list = driver.control(w, "?TYPE");
    EXPECT_EQ(driver.property(w, list, PROP_Selected), "2");
    driver.selectRow(w, list, 3);
    EXPECT_EQ(type.clip(), "String");
    driver.close(w);
    driver.join();
}

} // namespace
} // namespace vx::ui::test
