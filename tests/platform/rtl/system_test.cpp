/*
 * These tests check how MESSAGE, STOP and HALT are dispatched. A set hook, which is a plain
 * function pointer, comes first; otherwise the installed message display handles the call; with
 * neither, MESSAGE answers from its button list alone. SetUp clears the global `gLog` and installs
 * a halt handler that records codes, so HALT returns inside these tests. TearDown removes every
 * hook, display and handler. The death test at the end runs without the fixture, so there HALT
 * really ends the process.
 */
#include "platform/rtl/system.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vx::rtl;

namespace {

// What the hooks saw; plain functions write here (hooks are function pointers).
struct HookLog {
    std::vector<std::string> calls;
    int messageAnswer = 0;
};
HookLog gLog;

int recordingMessageHook(const MessageRequest& request) {
    gLog.calls.push_back("message:" + request.text);
    return gLog.messageAnswer;
}
void recordingStopHook(const std::optional<std::string>& text) {
    gLog.calls.push_back("stop:" + text.value_or("<none>"));
}
void recordingHaltHook(int code, const std::optional<std::string>& text) {
    gLog.calls.push_back("halt:" + std::to_string(code) + ":" + text.value_or("<none>"));
}

class SystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLog = {};
        setHaltHandler([this](int code) { halted.push_back(code); });
    }
    void TearDown() override {
        setMessageHook(nullptr);
        setStopHook(nullptr);
        setHaltHook(nullptr);
        setMessageDisplay({});
        setHaltHandler({});
    }
    // A display that records what it is asked and answers `answer` / `endOnStop`.
    void installDisplay(int answer, bool endOnStop = false) {
        setMessageDisplay({[this, answer](const MessageRequest& r) {
                               shown.push_back(r);
                               return answer;
                           },
                           [this, endOnStop](const std::string& text) {
                               stopped.push_back(text);
                               return endOnStop;
                           }});
    }
    std::vector<MessageRequest> shown;
    std::vector<std::string> stopped;
    std::vector<int> halted;
};

TEST_F(SystemTest, StandInAnswersTheDefaultElseTheFirstButton) {
    struct Case {
        const char* buttons;
        int defaultButton;
        int expected;
    };
    // With no display installed, MESSAGE answers a nonzero default button, and otherwise the first
    // button. With '|'-separated text buttons it answers their 1-based index, and blanks around
    // numeric codes are ignored.
    const Case cases[] = {
        {"", 0, BUTTON_OK},
        {"6", 0, BUTTON_YES},        // Yes + No
        {"6", BUTTON_NO, BUTTON_NO}, // the default wins
        {"72", 0, BUTTON_ABORT},     // Abort + Cancel
        {"65", 0, BUTTON_OK},
        {"&Save|&Discard|Cancel", 0, 1},
        {"&Save|&Discard|Cancel", 3, 3},
        {" 64 ", 0, BUTTON_CANCEL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MESSAGE("text", std::nullopt, std::nullopt, c.buttons, c.defaultButton),
                  c.expected)
            << c.buttons << " default " << c.defaultButton;
}

TEST_F(SystemTest, MessageGoesToTheDisplayUntilAHookIsSet) {
    installDisplay(BUTTON_NO);
    EXPECT_EQ(MESSAGE("Save?|Really", std::string_view("Caption"), ICON_QUESTION, "6", 2, 1),
              BUTTON_NO);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Save?|Really");
    EXPECT_EQ(shown[0].caption, "Caption");
    EXPECT_EQ(shown[0].icon, ICON_QUESTION);
    EXPECT_EQ(shown[0].buttons, "6");
    EXPECT_EQ(shown[0].defaultButton, 2);
    EXPECT_EQ(shown[0].style, 1);

    EXPECT_EQ(messageHook(), nullptr);
    setMessageHook(&recordingMessageHook);
    // `messageHook()` returns the same pointer that was set.
    EXPECT_EQ(messageHook(), &recordingMessageHook); // a slot compares as the hook set
    gLog.messageAnswer = 64;
    EXPECT_EQ(MESSAGE("hooked"), 64);
    EXPECT_EQ(shown.size(), 1u); // the display saw nothing
    setMessageHook(nullptr);
    MESSAGE("after");
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(gLog.calls, std::vector<std::string>{"message:hooked"});
}

TEST_F(SystemTest, StopAsksTheDisplayAndHaltsOnlyWhenTold) {
    installDisplay(BUTTON_OK, /*endOnStop=*/false);
    STOP("Problem");
    STOP();
    // STOP without text hands the display an empty string. A display that answers false causes no
    // halt.
    EXPECT_EQ(stopped, (std::vector<std::string>{"Problem", ""}));
    EXPECT_TRUE(halted.empty());

    installDisplay(BUTTON_OK, /*endOnStop=*/true);
    STOP("Fatal");
    // A stop callback that answers true makes STOP halt with code 0.
    EXPECT_EQ(halted, std::vector<int>{0});

    setStopHook(&recordingStopHook);
    STOP("hooked");
    STOP();
    // The stop hook gets an empty optional rather than an empty string, and it replaces the
    // display, so no further halt follows.
    EXPECT_EQ(gLog.calls, (std::vector<std::string>{"stop:hooked", "stop:<none>"}));
    EXPECT_EQ(halted.size(), 1u);
}

TEST_F(SystemTest, HaltShowsItsTextThenEndsUnlessHooked) {
    installDisplay(BUTTON_OK);
    HALT(3, "Bye");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Bye");
    HALT();
    // HALT without text shows no message but still reaches the halt handler with code 0.
    EXPECT_EQ(shown.size(), 1u); // no text, no box
    EXPECT_EQ(halted, (std::vector<int>{3, 0}));

    // The halt text goes to the display even while a message hook is set: a hook that
    // translates must not translate HALT's already translated text again.
    setMessageHook(&recordingMessageHook);
    setHaltHook(&recordingHaltHook);
    HALT(7, "hooked");
    HALT(8);
    EXPECT_EQ(gLog.calls, (std::vector<std::string>{"halt:7:hooked", "halt:8:<none>"}));
    // While a halt hook is set, it gets the code and text, and neither the halt handler nor the
    // message hook is called.
    EXPECT_EQ(halted.size(), 2u);
    setHaltHook(nullptr);
    HALT(9, "direct");
    // With only the message hook left, the halt text goes straight to the display and the hook log
    // stays at two calls.
    EXPECT_EQ(shown.back().text, "direct");
    EXPECT_EQ(gLog.calls.size(), 2u);
}

TEST(SystemDeathTest, HaltEndsTheProcessWithItsCode) {
    // The threadsafe style re-runs the test binary for the death test. No halt handler is
    // installed here, so HALT exits with code 4.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(HALT(4), ::testing::ExitedWithCode(4), "");
}

} // namespace
