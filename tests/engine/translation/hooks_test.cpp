// The engine's message, stop and halt hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/translation/typedengine.h"
#include "platform/rtl/system.h"

namespace vx::engine {
namespace {

// The engine the program's message hook calls back into. The fixture points it at its own engine
// and clears it afterwards, because a free-function hook has no other way to reach the engine.
VXTYPCT* hooked = nullptr;
// The nesting level of programMessageHook at this moment. It goes up on entry and down on each way
// out.
int hookDepth = 0;
// How many times programMessageHook has been entered in the current test, counting nested entries
// too.
int hookCalls = 0;
// Every request that reached the fixture's message display, in the order received. The tests read
// the translated text, caption, icon and buttons from it.
std::vector<rtl::MessageRequest> shown;

// A program's message hook: takes itself off, shows the text translated, puts itself back.
int programMessageHook(const rtl::MessageRequest& request) {
    ++hookCalls;
    // A fourth nested entry records a failure and returns 0 instead of going deeper. A hook that
    // did not take itself off would otherwise recurse until the stack ran out.
    if (++hookDepth > 3) { // the hook calling itself: stop before the stack runs out
        --hookDepth;
        ADD_FAILURE() << "the message hook called itself";
        return 0;
    }
    // Taken off first, so that the run-time message shown inside TMESSAGE goes to the display
    // rather than back into this hook. Put back afterwards so the program still finds its hook
    // installed.
    hooked->UNSETHOOKS(HOOK_Message);
    // A request without a caption is passed on with an empty caption.
    const LONG chosen = hooked->TMESSAGE(request.text, request.caption.value_or(""));
    hooked->SETHOOKS(HOOK_Message);
    --hookDepth;
    return chosen;
}
void programStopHook(const std::optional<std::string>&) {}
void programHaltHook(int, const std::optional<std::string>&) {}
int otherMessageHook(const rtl::MessageRequest&) {
    // 99 differs from the display's 2, so a test can tell which of the two answered.
    return 99;
}

class HooksTest : public ::testing::Test {
protected:
    HooksTest() {
        // The hooks and the display are process-wide. Each test starts with all three hook slots
        // empty and with a display that records each request and answers 2.
        rtl::setMessageHook(nullptr);
        rtl::setStopHook(nullptr);
        rtl::setHaltHook(nullptr);
        rtl::setMessageDisplay({[](const rtl::MessageRequest& r) {
                                    shown.push_back(r);
                                    return 2;
                                },
                                {}});
        shown.clear();
        hookCalls = 0;
        hookDepth = 0;
        // Flags 0: no file is loaded, and only the two translations added here are known.
        engine.INIT(0);
        engine.ADDTRANSLATION("Delete the file?", "Datei löschen?");
        engine.ADDTRANSLATION("Question", "Frage");
        hooked = &engine;
    }
    // Restores the process-wide slots, so that no later test calls a hook that reaches this
    // destroyed engine through the hooked pointer.
    ~HooksTest() override {
        rtl::setMessageHook(nullptr);
        rtl::setStopHook(nullptr);
        rtl::setHaltHook(nullptr);
        rtl::setMessageDisplay({});
        hooked = nullptr;
    }
    VXTYPCT engine;
};

TEST_F(HooksTest, InstalledHookTranslatesEveryMessageAndKillPutsTheDefaultBack) {
    engine.INITHOOKS(programMessageHook, programStopHook, programHaltHook);
    // INITHOOKS only records the hooks and what the run-time held; SETHOOKS is what installs them.
    EXPECT_EQ(rtl::messageHook(), nullptr) << "INITHOOKS installs nothing";
    engine.SETHOOKS(HOOK_All);
    EXPECT_EQ(rtl::messageHook(), &programMessageHook);
    EXPECT_EQ(rtl::stopHook(), &programStopHook);
    EXPECT_EQ(rtl::haltHook(), &programHaltHook);
    // Traced: rtl::MESSAGE calls programMessageHook, which translates both strings to "Datei
    // löschen?" and "Frage". The display records the request and answers 2, and the hook returns
    // that.
    EXPECT_EQ(rtl::MESSAGE("Delete the file?", "Question"), 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Datei löschen?");
    EXPECT_EQ(shown[0].caption, "Frage");
    EXPECT_EQ(rtl::messageHook(), &programMessageHook) << "the hook is back after the call";
    // The engine's plain MESSAGE shows the text as it is, also while the hook is in.
    engine.MESSAGE("Delete the file?");
    EXPECT_EQ(shown.back().text, "Delete the file?");
    // Still 1: the engine's own MESSAGE went straight to the display and never through the
    // installed hook.
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(rtl::messageHook(), &programMessageHook);
    // KILL puts back what INITHOOKS found, which the fixture left as null in all three slots.
    engine.KILL();
    EXPECT_EQ(rtl::messageHook(), nullptr);
    EXPECT_EQ(rtl::stopHook(), nullptr);
    EXPECT_EQ(rtl::haltHook(), nullptr);
}

TEST_F(HooksTest, ASecondInitHooksNeverSavesTheHookAsItsOwnDefault) {
    // What INITHOOKS should record as the message default.
    rtl::setMessageHook(otherMessageHook); // what the run-time held before
    engine.INITHOOKS(programMessageHook, programStopHook, programHaltHook);
    engine.SETHOOKS(HOOK_All);
    // A restart of the frame: hooks set up again without a KILL between.
    engine.INITHOOKS(programMessageHook, programStopHook, programHaltHook);
    engine.SETHOOKS(HOOK_All);
    // Had the second INITHOOKS saved the slot as it stood, the default would be programMessageHook
    // itself. Each self-removal would then reinstall the hook and recurse.
    EXPECT_EQ(engine.DEFAULTMESSAGEHOOK, &otherMessageHook);
    EXPECT_EQ(engine.DEFAULTSTOPHOOK, nullptr);
    // The hook takes itself off and shows through what was there before: no recursion.
    EXPECT_EQ(rtl::MESSAGE("Delete the file?"), 99);
    // The hook took itself off, which restored otherMessageHook. That hook answered 99 without
    // re-entering, so only one call was counted.
    EXPECT_EQ(hookCalls, 1);
    engine.KILL();
    EXPECT_EQ(rtl::messageHook(), &otherMessageHook);
}

TEST_F(HooksTest, SelectorsInstallAndRemoveOnlyTheirHook) {
    engine.INITHOOKS(nullptr, programStopHook, nullptr);
    // With a null message hook, HOOK_All leaves the message slot empty.
    engine.SETHOOKS(HOOK_All);
    EXPECT_EQ(rtl::messageHook(), nullptr);
    EXPECT_EQ(rtl::stopHook(), &programStopHook);
    EXPECT_EQ(rtl::haltHook(), nullptr);
    rtl::setMessageHook(otherMessageHook);
    // Setting and then unsetting selector 4 leaves both the message hook put in by the program
    // just above and the stop hook in place.
    engine.SETHOOKS(4);
    engine.UNSETHOOKS(4);
    EXPECT_EQ(rtl::messageHook(), &otherMessageHook);
    EXPECT_EQ(rtl::stopHook(), &programStopHook);
    engine.UNSETHOOKS(HOOK_Stop);
    EXPECT_EQ(rtl::stopHook(), nullptr);
    EXPECT_EQ(rtl::messageHook(), &otherMessageHook);
}

// An engine without INITHOOKS has recorded no default, so unsetting empties the slot instead of
// restoring what was there.
TEST_F(HooksTest, UnsetWithoutInitHooksClearsTheSlot) {
    rtl::setStopHook(programStopHook);
    VXSTRCT fresh;
    fresh.UNSETHOOKS(HOOK_Stop);
    EXPECT_EQ(rtl::stopHook(), nullptr);
}

TEST_F(HooksTest, KillingAnEngineThatHookedNothingLeavesTheProgramsHooks) {
    engine.INITHOOKS(programMessageHook, programStopHook, programHaltHook);
    engine.SETHOOKS(HOOK_All);
    // Neither an INIT/KILL pair without hooks nor a KILL on an engine never started may reset the
    // hooks the first engine installed.
    VXTYPCT second;
    second.INIT(0);
    second.KILL();
    VXSTRCT never;
    never.KILL();
    EXPECT_EQ(rtl::messageHook(), &programMessageHook);
    EXPECT_EQ(rtl::stopHook(), &programStopHook);
    EXPECT_EQ(rtl::haltHook(), &programHaltHook);
}

TEST_F(HooksTest, MessageThroughAnEngineWithoutHooksKeepsTheProgramsHook) {
    rtl::setMessageHook(otherMessageHook);
    VXSTRCT plain;
    plain.INIT(0);
    // An engine that installed no hooks calls the display directly, which answers 2, and the
    // program's hook is left installed.
    EXPECT_EQ(plain.MESSAGE("Shown as it is"), 2) << "shown by the run-time, not the hook";
    EXPECT_EQ(shown.back().text, "Shown as it is");
    EXPECT_EQ(rtl::messageHook(), &otherMessageHook);
}

TEST_F(HooksTest, TMessagePassesAnEmptyCaptionAndTheChosenButton) {
    // TMESSAGE translates only the text. With no caption it sends "" and passes icon, buttons and
    // default button on as given.
    EXPECT_EQ(engine.TMESSAGE("Delete the file?", std::nullopt, rtl::ICON_QUESTION, "6", 4), 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Datei löschen?");
    EXPECT_EQ(shown[0].caption, "");
    EXPECT_EQ(shown[0].icon, rtl::ICON_QUESTION);
    EXPECT_EQ(shown[0].buttons, "6");
    EXPECT_EQ(shown[0].defaultButton, 4);
}

} // namespace
} // namespace vx::engine
