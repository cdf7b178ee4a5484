// Keys and mouse buttons as the model numbers them, also pressed through the window system
// into a program; dialog units from the font.
#include <QFontMetricsF>
#include <cctype>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gui/qt/dialogunits.h"
#include "gui/qt/keys.h"
#include "platform/ui/events.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "qttest.h"

namespace vx::qt {
namespace {

using namespace vx::ui;

TEST(KeyCodes, QtKeysBecomeTheModelsCodesAndBack) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 'A'},
        {Qt::Key_A, Qt::ShiftModifier, 'A' | ShiftKey},
        {Qt::Key_7, Qt::ControlModifier, '7' | CtrlKey},
        {Qt::Key_F5, Qt::NoModifier, functionKey(5)},
        {Qt::Key_F12, Qt::AltModifier, functionKey(12) | AltKey},
        {Qt::Key_Return, Qt::NoModifier, EnterKey},
        {Qt::Key_Escape, Qt::NoModifier, EscKey},
        {Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier, DeleteKey | CtrlKey | AltKey},
        {Qt::Key_Down, Qt::NoModifier, DownKey},
        {Qt::Key_PageUp, Qt::NoModifier, PgUpKey},
        {Qt::Key_Apostrophe, Qt::ControlModifier, ApostropheKey | CtrlKey}, // the recall key
        {Qt::Key_Semicolon, Qt::NoModifier, SemicolonKey},
        {Qt::Key_BracketRight, Qt::AltModifier, RightBracketKey | AltKey},
        {Qt::Key_7, Qt::KeypadModifier, keyPadKey(7)},
        {Qt::Key_Asterisk, Qt::KeypadModifier | Qt::ShiftModifier, KeyPadAsterisk | ShiftKey},
        {Qt::Key_Menu, Qt::NoModifier, AppsKey},
        {Qt::Key_Pause, Qt::ControlModifier, PauseKey | CtrlKey},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyCodeOf(c.qtKey, c.modifiers), c.code) << c.qtKey;
        QKeySequence sequence = sequenceOf(c.code);
        ASSERT_EQ(sequence.count(), 1);
        EXPECT_EQ(sequence[0].key(), c.qtKey);
        EXPECT_EQ(sequence[0].keyboardModifiers(), c.modifiers);
    }
    EXPECT_EQ(keyCodeOf(Qt::Key_Backtab, Qt::ShiftModifier), TabKey | ShiftKey);
    // What Qt names by the character typed with Shift is the key with Shift.
    EXPECT_EQ(keyCodeOf(Qt::Key_QuoteDbl, Qt::ShiftModifier), ApostropheKey | ShiftKey);
    EXPECT_EQ(keyCodeOf(Qt::Key_Exclam, Qt::ShiftModifier), '1' | ShiftKey);
    EXPECT_EQ(keyCodeOf(Qt::Key_Underscore, Qt::ShiftModifier | Qt::ControlModifier),
              MinusKey | ShiftKey | CtrlKey);
    EXPECT_EQ(keyCodeOf(Qt::Key_Shift, Qt::ShiftModifier), 0); // a shift alone is no key
    EXPECT_TRUE(sequenceOf(MouseRight).isEmpty());
    EXPECT_EQ(mouseCodeOf(Qt::LeftButton, true, Qt::NoModifier), MouseLeft2);
    EXPECT_EQ(mouseCodeOf(Qt::RightButton, false, Qt::ControlModifier), MouseRight | CtrlKey);
}

// --- Keys through the window system ---

struct Heard {
    int event = 0;
    int key = 0;
    long long caret = 0;
    bool operator==(const Heard&) const = default;
};
std::mutex heardLock;
std::vector<Heard> heard;

std::vector<Heard> heardSoFar() {
    std::lock_guard lock(heardLock);
    return heard;
}

// A window with an immediate entry that has the focus, alerting `alerts`: the program notes
// each alert key and each new selection of the entry with the caret. With `capitals` it is
// slow to answer each key and writes the text back in capitals, as a look-up writes back the
// entry it completes.
void keysProgram(std::vector<int> alerts, bool capitals = false) {
    registerResources(
        "qtkeys", {window("KEYS", "Keys")
                       .at(0, 0, 200, 60)
                       .controls({entry("@s20").equate("?IMMEDIATE").immediate().at(4, 4, 100, 12),
                                  button("Close").equate("?CLOSE").at(140, 40, 50, 14)})});
    Window w = loadWindow("qtkeys", "KEYS");
    for (int key : alerts) w.ALERT(key);
    const int entry = w.feq("?IMMEDIATE");
    w.OPEN("Keys");
    while (ACCEPT()) {
        const int event = EVENT();
        if (event == EVENT_AlertKey || (event == EVENT_NewSelection && FIELD() == entry)) {
            std::lock_guard lock(heardLock);
            heard.push_back({event, KEYCODE(), w.property(entry, PROP_SelStart).integer()});
        }
        if (capitals && event == EVENT_NewSelection && FIELD() == entry) {
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            std::string text(w.property(entry, PROP_ScreenText).text());
            for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            w.CHANGE(entry, text);
        }
        if (event == EVENT_Accepted && FIELD() == w.feq("?CLOSE")) BREAK();
    }
    w.CLOSE();
}

class KeysOnQtTest : public test::QtDisplayTest {
protected:
    void open(std::vector<int> alerts, bool capitals = false) {
        heard.clear();
        start([alerts, capitals] { keysProgram(alerts, capitals); });
        view = window("KEYS");
    }
    void TearDown() override {
        if (view) test::systemClick(widget(view, "?CLOSE"));
        settle();
    }
    WindowView* view = nullptr;
};

// Each key the codes name, pressed on the keyboard with its shift states, reaches the
// program as its code: punctuation, the keypad, navigation and locking keys.
TEST_F(KeysOnQtTest, EveryNamedKeyReachesTheProgramAsItsCode) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_Apostrophe, Qt::ControlModifier, ApostropheKey | CtrlKey},
        {Qt::Key_QuoteDbl, Qt::ShiftModifier, ApostropheKey | ShiftKey},
        {Qt::Key_Semicolon, Qt::NoModifier, SemicolonKey},
        {Qt::Key_Colon, Qt::ShiftModifier, SemicolonKey | ShiftKey},
        {Qt::Key_Equal, Qt::ControlModifier, EqualKey | CtrlKey},
        {Qt::Key_Plus, Qt::ShiftModifier, EqualKey | ShiftKey},
        {Qt::Key_Comma, Qt::AltModifier, CommaKey | AltKey},
        {Qt::Key_Minus, Qt::ControlModifier, MinusKey | CtrlKey},
        {Qt::Key_Period, Qt::NoModifier, PeriodKey},
        {Qt::Key_Slash, Qt::ControlModifier, SlashKey | CtrlKey},
        {Qt::Key_QuoteLeft, Qt::NoModifier, GraveKey},
        {Qt::Key_BracketLeft, Qt::ControlModifier, LeftBracketKey | CtrlKey},
        {Qt::Key_Backslash, Qt::AltModifier, BackslashKey | AltKey},
        {Qt::Key_BraceRight, Qt::ShiftModifier, RightBracketKey | ShiftKey},
        {Qt::Key_ParenRight, Qt::ShiftModifier, '0' | ShiftKey},
        {Qt::Key_0, Qt::KeypadModifier, keyPadKey(0)},
        {Qt::Key_5, Qt::KeypadModifier | Qt::ControlModifier, keyPadKey(5) | CtrlKey},
        {Qt::Key_9, Qt::KeypadModifier | Qt::AltModifier, keyPadKey(9) | AltKey},
        {Qt::Key_Asterisk, Qt::KeypadModifier, KeyPadAsterisk},
        {Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier, KeyPadPlus | CtrlKey},
        {Qt::Key_Minus, Qt::KeypadModifier, KeyPadMinus},
        {Qt::Key_Period, Qt::KeypadModifier, KeyPadPeriod},
        {Qt::Key_Slash, Qt::KeypadModifier | Qt::ShiftModifier, KeyPadSlash | ShiftKey},
        {Qt::Key_Home, Qt::KeypadModifier, HomeKey}, // Num Lock off
        {Qt::Key_Clear, Qt::KeypadModifier, ClearKey},
        {Qt::Key_Home, Qt::ControlModifier, HomeKey | CtrlKey},
        {Qt::Key_End, Qt::ShiftModifier, EndKey | ShiftKey},
        {Qt::Key_PageUp, Qt::AltModifier, PgUpKey | AltKey},
        {Qt::Key_PageDown, Qt::NoModifier, PgDnKey},
        {Qt::Key_Left, Qt::ControlModifier, LeftKey | CtrlKey},
        {Qt::Key_Right, Qt::ShiftModifier, RightKey | ShiftKey},
        {Qt::Key_Up, Qt::AltModifier, UpKey | AltKey},
        {Qt::Key_Down, Qt::NoModifier, DownKey},
        {Qt::Key_Insert, Qt::ShiftModifier, InsertKey | ShiftKey},
        {Qt::Key_Delete, Qt::ControlModifier, DeleteKey | CtrlKey},
        {Qt::Key_Backspace, Qt::AltModifier, BSKey | AltKey},
        {Qt::Key_Tab, Qt::ControlModifier, TabKey | CtrlKey},
        {Qt::Key_Space, Qt::ControlModifier, SpaceKey | CtrlKey},
        {Qt::Key_Escape, Qt::ShiftModifier, EscKey | ShiftKey},
        {Qt::Key_Return, Qt::ControlModifier, EnterKey | CtrlKey},
        {Qt::Key_Enter, Qt::KeypadModifier, EnterKey},
        {Qt::Key_Pause, Qt::NoModifier, PauseKey},
        {Qt::Key_Print, Qt::NoModifier, PrintKey},
        {Qt::Key_ScrollLock, Qt::NoModifier, ScrollLockKey},
        {Qt::Key_Menu, Qt::ShiftModifier, AppsKey | ShiftKey},
        {Qt::Key_F1, Qt::NoModifier, functionKey(1)},
        {Qt::Key_F24, Qt::ControlModifier, functionKey(24) | CtrlKey},
        {Qt::Key_Q, Qt::AltModifier, 'Q' | AltKey},
    };
    std::vector<int> codes;
    for (const Case& c : cases) codes.push_back(c.code);
    open(codes);
    ASSERT_NE(view, nullptr);
    std::vector<Heard> expected;
    for (const Case& c : cases) {
        ASSERT_TRUE(test::systemKey(c.key, c.modifiers));
        expected.push_back({EVENT_AlertKey, c.code, 1});
    }
    settle();
    const std::vector<Heard> got = heardSoFar();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].key, expected[i].key) << "case " << i;
}

// An immediate entry's program hears the keys that only move the caret, each with the
// caret where the key left it, as well as those that change the text.
TEST_F(KeysOnQtTest, AnImmediateEntryHearsTheKeysThatMoveItsCaret) {
    open({});
    ASSERT_NE(view, nullptr);
    // Each key heard before the next is pressed: the caret the program reads is the one the
    // key left.
    for (QChar c : QStringLiteral("abcd")) {
        ASSERT_TRUE(test::systemType(c));
        settle();
    }
    for (Qt::Key key :
         {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Backspace}) {
        ASSERT_TRUE(test::systemKey(key));
        settle();
    }
    const std::vector<Heard> expected = {
        {EVENT_NewSelection, 'A', 2},     {EVENT_NewSelection, 'B', 3},
        {EVENT_NewSelection, 'C', 4},     {EVENT_NewSelection, 'D', 5},
        {EVENT_NewSelection, HomeKey, 1}, {EVENT_NewSelection, EndKey, 5},
        {EVENT_NewSelection, LeftKey, 4}, {EVENT_NewSelection, RightKey, 5},
        {EVENT_NewSelection, BSKey, 4},
    };
    const std::vector<Heard> got = heardSoFar();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].key, expected[i].key) << "event " << i;
        EXPECT_EQ(got[i].caret, expected[i].caret) << "event " << i;
    }
}

// Keys typed faster than the program answers an immediate entry wait for its answer, as
// a message queue keeps them: each is heard with the caret it left, and what the program
// writes back is never overwritten by a key typed before the program had seen it.
TEST_F(KeysOnQtTest, KeysTypedFasterThanAnImmediateEntrysProgramAnswersWaitForIt) {
    open({}, true);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(test::systemType(QStringLiteral("abcd")));
    settle();
    EXPECT_EQ(widget(view, "?IMMEDIATE")->property("text").toString(), QStringLiteral("ABCD"));
    const std::vector<Heard> got = heardSoFar();
    ASSERT_EQ(got.size(), 4u);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].key, "ABCD"[i]) << "event " << i;
        EXPECT_EQ(got[i].caret, static_cast<long long>(i) + 2) << "event " << i;
    }
}

TEST(DialogUnitsTest, AQuarterOfTheAverageWidthAndAnEighthOfTheHeight) {
    test::ensureApplication();
    QFont font(QStringLiteral("DejaVu Sans"), 12);
    QFontMetricsF metrics(font);
    DialogUnits du(font);
    EXPECT_DOUBLE_EQ(du.pixelsPerUnitX(), metrics.averageCharWidth() / 4);
    EXPECT_DOUBLE_EQ(du.pixelsPerUnitY(), metrics.height() / 8);
    EXPECT_EQ(du.toPixelsX(400), qRound(metrics.averageCharWidth() * 100));
    EXPECT_EQ(du.fromPixelsX(du.toPixelsX(120)), 120);
    EXPECT_EQ(du.fromPixelsY(du.toPixelsY(96)), 96);
}

} // namespace
} // namespace vx::qt
