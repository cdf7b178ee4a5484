/*
 * These tests drive `runProgram`, which runs module inits from highest to lowest priority, with
 * ties kept in table order. It then runs main and then the term routines in reverse init order,
 * and it returns main's result. They also check that HALT, a too-high required version, a refused
 * code page and exceptions each still close down whatever had started. The fixture swaps in a halt
 * handler and a message display that append to `log`, so HALT returns and every message answers
 * OK. `versionAtLeast` is checked on its own.
 */
#include "platform/rtl/startup.h"

#include "platform/rtl/system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

using namespace vx::rtl;

namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This handler returns, so code after HALT keeps running in these tests, as
        // HaltRunsTheTermsOnceThenEnds shows.
        setHaltHandler([this](int code) { log.push_back("exit " + std::to_string(code)); });
        setMessageDisplay({[this](const MessageRequest& r) {
                               log.push_back("message " + r.text);
                               return BUTTON_OK;
                           },
                           {}});
    }
    void TearDown() override {
        // Runs any terms still pending before the recording handlers are cleared, so they log into
        // this fixture.
        runTermRoutines();
        setHaltHandler({});
        setMessageDisplay({});
    }
    Module module(int priority, const std::string& name) {
        // A Module is built from a priority, an init, a term and a name.
        return {priority, [this, name] { log.push_back("init " + name); },
                [this, name] { log.push_back("term " + name); }, name};
    }
    std::vector<std::string> log;
};

TEST_F(StartupTest, InitByPriorityThenMainThenTermsInReverse) {
    ModuleTable table = {module(5, "main"),      module(255, "runtime"), module(5, "files"),
                         module(100, "classes"), module(255, "drivers"), module(5, "globals")};
    int result = runProgram(table, [this] {
        log.push_back("main");
        return 7;
    });
    EXPECT_EQ(result, 7);
    // Traced: runtime and drivers (255) run in table order, then classes (100), then main, files
    // and globals (5) in table order. The terms run in exactly the reverse order.
    EXPECT_EQ(log, (std::vector<std::string>{"init runtime", "init drivers", "init classes",
                                             "init main", "init files", "init globals", "main",
                                             "term globals", "term files", "term main",
                                             "term classes", "term drivers", "term runtime"}));
    log.clear();
    runTermRoutines(); // already done: nothing runs twice
    EXPECT_TRUE(log.empty());
}

TEST_F(StartupTest, HaltRunsTheTermsOnceThenEnds) {
    ModuleTable table = {module(255, "runtime"), module(5, "globals")};
    runProgram(table, [this] {
        HALT(2);
        log.push_back("after halt"); // only a test's handler returns
        return 0;
    });
    // The terms run before the halt handler gets code 2.
    EXPECT_EQ(log, (std::vector<std::string>{"init runtime", "init globals", "term globals",
                                             "term runtime", "exit 2", "after halt"}));
}

TEST_F(StartupTest, HaltFromATermRoutineRunsTheRestOnce) {
    ModuleTable table = {
        module(255, "runtime"), module(100, "classes"), {5, {}, [] { HALT(1); }, "halting"}};
    runProgram(table, [] { return 0; });
    EXPECT_EQ(log, (std::vector<std::string>{"init runtime", "init classes", "term classes",
                                             "term runtime", "exit 1"}));
}

TEST_F(StartupTest, OlderRuntimeShowsAMessageAndSkipsMain) {
    bool mainRan = false;
    int result = runProgram(
        {module(255, "runtime")},
        [&] {
            mainRan = true;
            return 5;
        },
        "99.0.0");
    EXPECT_FALSE(mainRan);
    // When the required runtime version is not met, a message naming "99.0.0" is shown and main is
    // skipped. The result is 0 and the started module's term still runs.
    EXPECT_EQ(result, 0);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "init runtime");
    EXPECT_NE(log[1].find("99.0.0"), std::string::npos);
    EXPECT_EQ(log[2], "term runtime");
}

TEST_F(StartupTest, AnUnusableCodePageIsRefusedBeforeAnythingStarts) {
    ::setenv("VX_CODEPAGE", "932", 1);
    bool mainRan = false;
    int result = runProgram({module(255, "runtime")}, [&] {
        mainRan = true;
        return 0;
    });
    ::unsetenv("VX_CODEPAGE");
    EXPECT_FALSE(mainRan);
    // The code-page check happens before any init, so the log holds only the refusal message and
    // `runProgram` returns kRefusedCodePage.
    EXPECT_EQ(result, kRefusedCodePage);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("VX_CODEPAGE=932"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("double-byte"), std::string::npos) << log[0];
}

TEST(Version, AtLeast) {
    struct Case {
        const char* version;
        const char* minimum;
        bool ok;
    };
    // Components compare as numbers, so 99 < 506, and a missing trailing component counts as 0. A
    // non-numeric or empty component makes the check false.
    const Case cases[] = {
        {"5.506.0", "5.506.0", true}, {"5.506.1", "5.506.0", true}, {"5.507", "5.506.9", true},
        {"5.99.0", "5.506.0", false}, {"6.0.0", "5.506.0", true},   {"5.506", "5.506.0", true},
        {"5.505.9", "5.506", false},  {"5.x.0", "5.0.0", false},    {"", "5.0", false},
        {"5..0", "5.0.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(versionAtLeast(c.version, c.minimum), c.ok) << c.version << " " << c.minimum;
    EXPECT_TRUE(versionAtLeast(kRuntimeVersion, "5.506.0"));
}

TEST_F(StartupTest, FailureClosesDownWhatStarted) {
    ModuleTable failingInit = {module(255, "runtime"),
                               {100, [] { throw std::runtime_error("no"); },
                                [this] { log.push_back("term failed"); }, "failing"},
                               module(5, "never")};
    // Only modules whose init finished get their term: "failing" is not closed and "never" is
    // never started. The exception then propagates out of `runProgram`.
    EXPECT_THROW(runProgram(failingInit, [] { return 0; }), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"init runtime", "term runtime"}));

    log.clear();
    EXPECT_THROW(
        runProgram({module(5, "globals")}, []() -> int { throw std::logic_error("main failed"); }),
        std::logic_error);
    // An exception from main still runs the terms before it propagates.
    EXPECT_EQ(log, (std::vector<std::string>{"init globals", "term globals"}));
}

} // namespace
