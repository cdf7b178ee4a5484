/*
 * Drives a program under test as if it were both the display and the user. Each user action checks
 * against a mirror of the open windows that its control is visible and enabled, echoes what a real
 * screen would show at once, sends an input and then settles: it waits until the program is idle
 * and replays the display changes it made into the mirror. Message boxes, file dialogs, printer
 * set-up, reports and pop-up menus are answered from a queue of expectations, in order; failures
 * are collected and passed to an optional handler rather than thrown. A virtual clock replaces the
 * real one, and advanceClock fires window timers from it.
 */
#include "platform/ui/testdriver.h"

#include <algorithm>
#include <atomic>

#include "platform/rtl/date.h"
#include "platform/rtl/text.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/listformat.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtimestate.h"

namespace vx::ui {

namespace {

// 24 × 60 × 60 × 100 = 8,640,000 hundredths in a day.
constexpr long long kDay = 8640000; // hundredths of a second

// The virtual clock, read by platform threads through CLOCK() and TODAY().
std::atomic<long long> gVirtualNow{80000 * kDay + 12 * 360000};

// A property that was never reported reads as the empty string.
std::string propertyOf(const PropertyMap& props, int property, int index = 0) {
    auto it = props.find({property, index});
    return it == props.end() ? std::string() : it->second;
}

// Surrounding spaces are ignored; empty and "0" are false and any other text true, so " 0 " is
// false and "00" true.
bool truth(const std::string& text) {
    std::string_view t = rtl::trimmed(text);
    return !t.empty() && t != "0";
}

} // namespace

// The clock source splits the virtual count into a day number and a 1-based time of day: a count
// of 3 days plus 150 hundredths answers date 3, time 151.
TestDriver::TestDriver() : session_(&display_) {
    rtl::setClockSource([] {
        long long now = gVirtualNow.load();
        return rtl::Now{static_cast<long>(now / kDay), static_cast<long>(now % kDay) + 1};
    });
}

// An empty function takes the virtual clock out again.
TestDriver::~TestDriver() {
    rtl::setClockSource({});
}

void TestDriver::onFailure(std::function<void(const std::string&)> handler) {
    onFailure_ = std::move(handler);
}

// A failure neither throws nor stops the action; each is kept in order, and the handler, when set,
// sees it as it happens.
void TestDriver::fail(const std::string& message) {
    failures_.push_back(message);
    if (onFailure_) onFailure_(message);
}

void TestDriver::start(std::function<void()> main) {
    session_.start(std::move(main));
    settle();
}

// Settles before and after waiting; Session::join may rethrow a procedure's exception, in which
// case the last settle is skipped.
void TestDriver::join() {
    settle();
    session_.join();
    settle();
}

// Each round waits until the program is idle, then replays the queued display changes. A round
// that answered a request has sent input, so the program runs again and another round follows; a
// round that answered nothing ends it. If the program is not idle within idleLimit_, the failure
// is recorded and the changes are left untaken.
void TestDriver::settle() {
    for (;;) {
        if (!Runtime::instance().waitIdle(idleLimit_)) {
            fail("the program did not become idle");
            return;
        }
        bool answered = false;
        for (Change& c : display_.take()) applyChange(c, answered);
        if (!answered) return;
    }
}

// Only requests that the program waits on set answered; help and link requests are just recorded.
void TestDriver::applyChange(Change& change, bool& answered) {
    std::visit(
        [&](auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, change::Beep>) {
                beeps_.push_back(c.sound);
            } else if constexpr (std::is_same_v<T, change::CursorChanged>) {
                cursors_.push_back(c.cursor);
            } else if constexpr (std::is_same_v<T, change::WindowOpened>) {
                // A window reported open again replaces its old snapshot and moves to the end, so
                // windows() lists them in the order last opened and findWindow prefers the newest.
                std::erase_if(open_, [&](const auto& w) { return w.id == c.window.id; });
                open_.push_back(std::move(c.window));
                scheduleTimer(open_.back().id);
            } else if constexpr (std::is_same_v<T, change::WindowClosed>) {
                std::erase_if(open_, [&](const auto& w) { return w.id == c.window; });
                // A closed window's timer is forgotten, so advanceClock no longer ticks it.
                timerDue_.erase(c.window);
            } else if constexpr (std::is_same_v<T, change::PropertyChanged>) {
                WindowSnapshot* w = mirror(c.window);
                // Changes for a window that is not mirrored are ignored.
                if (!w) return;
                if (c.control == 0) {
                    w->properties[{c.property, c.index}] = c.value;
                    // A new timer interval restarts the countdown from the current virtual time.
                    if (c.property == PROP_Timer) scheduleTimer(w->id);
                    return;
                }
                for (auto& ctl : w->controls)
                    if (ctl.number == c.control) {
                        // The parent number is kept apart from the properties because reachable
                        // walks the chain through it.
                        if (c.property == PROP_Parent)
                            ctl.parent = static_cast<int>(rtl::textToNumber(c.value));
                        ctl.properties[{c.property, c.index}] = c.value;
                    }
            } else if constexpr (std::is_same_v<T, change::ControlCreated>) {
                if (WindowSnapshot* w = mirror(c.window)) w->controls.push_back(c.control);
            } else if constexpr (std::is_same_v<T, change::ControlDestroyed>) {
                if (WindowSnapshot* w = mirror(c.window))
                    std::erase_if(w->controls,
                                  [&](const auto& ctl) { return ctl.number == c.control; });
            } else if constexpr (std::is_same_v<T, change::RowsChanged>) {
                if (WindowSnapshot* w = mirror(c.window))
                    for (auto& ctl : w->controls)
                        if (ctl.number == c.control) {
                            ctl.rows = c.rows;
                            ctl.firstRow = c.firstRow;
                            ctl.rowTotal = c.rowTotal;
                        }
            } else if constexpr (std::is_same_v<T, change::FocusChanged>) {
                if (WindowSnapshot* w = mirror(c.window)) w->focus = c.control;
            } else if constexpr (std::is_same_v<T, change::MessageRequested>) {
                messages_.push_back(c);
                answered = true;
                // Only the front expectation is consulted: when it is of another kind the request
                // fails and gets a default answer, and the expectation stays for a later request.
                if (!expected_.empty() && expected_.front().kind == Expected::Message) {
                    Expected e = expected_.front();
                    expected_.pop_front();
                    // An empty expected text accepts any message; the expected button is sent even
                    // when the text differs.
                    if (!e.text.empty() && e.text != c.text)
                        fail("message \"" + c.text + "\" where \"" + e.text + "\" was expected");
                    sendInput(input::AnswerMessage{c.id, e.value});
                } else {
                    fail("unexpected message box: \"" + c.text + "\"");
                    sendInput(input::AnswerMessage{c.id, c.defaultButton});
                }
            } else if constexpr (std::is_same_v<T, change::FileDialogRequested>) {
                files_.push_back(c);
                answered = true;
                if (!expected_.empty() && expected_.front().kind == Expected::File) {
                    sendInput(input::AnswerFileDialog{c.id, expected_.front().file});
                    expected_.pop_front();
                } else {
                    fail("unexpected file dialog: \"" + c.title + "\"");
                    // An unexpected dialog is answered with no file.
                    sendInput(input::AnswerFileDialog{c.id, std::nullopt});
                }
            } else if constexpr (std::is_same_v<T, change::PrinterSetupRequested>) {
                answered = true;
                if (!expected_.empty() && expected_.front().kind == Expected::Printer) {
                    sendInput(input::AnswerPrinterSetup{c.id, expected_.front().value != 0});
                    expected_.pop_front();
                } else {
                    fail("unexpected printer set-up: \"" + c.title + "\"");
                    sendInput(input::AnswerPrinterSetup{c.id, false});
                }
            } else if constexpr (std::is_same_v<T, change::HelpRequested>) {
                help_.push_back(c);
            } else if constexpr (std::is_same_v<T, change::LinkRequested>) {
                links_.push_back(c);
            } else if constexpr (std::is_same_v<T, change::ReportRequested>) {
                answered = true;
                reports_.push_back(c);
                if (!expected_.empty() && expected_.front().kind == Expected::Report) {
                    sendInput(input::AnswerReport{
                        c.id, static_cast<input::ReportOutcome>(expected_.front().value)});
                    expected_.pop_front();
                } else {
                    fail("unexpected report request: \"" + c.title + "\"");
                    sendInput(input::AnswerReport{c.id, input::ReportOutcome::Cancelled});
                }
            } else {
                // Any Change alternative not handled above lands here and fails this static_assert
                // at compile time.
                static_assert(std::is_same_v<T, change::PopupRequested>);
                answered = true;
                if (!expected_.empty() && expected_.front().kind == Expected::Popup) {
                    sendInput(input::AnswerPopup{c.id, expected_.front().value});
                    expected_.pop_front();
                } else {
                    std::string menu;
                    // The choices are joined with '|' so the failure shows the whole menu, such as
                    // "Open|Close|".
                    for (const auto& choice : c.choices) menu += choice.text + "|";
                    fail("unexpected pop-up menu: \"" + menu + "\"");
                    sendInput(input::AnswerPopup{c.id, 0});
                }
            }
        },
        change);
}

// A linear search of the open snapshots; null for a window that is not open.
WindowSnapshot* TestDriver::mirror(WindowId window) {
    for (auto& w : open_)
        if (w.id == window) return &w;
    return nullptr;
}

const WindowSnapshot* TestDriver::mirror(WindowId window) const {
    return const_cast<TestDriver*>(this)->mirror(window);
}

const ControlSnapshot* TestDriver::controlOf(WindowId window, int control) const {
    const WindowSnapshot* w = mirror(window);
    if (!w) return nullptr;
    for (const auto& c : w->controls)
        if (c.number == control) return &c;
    return nullptr;
}

std::vector<const WindowSnapshot*> TestDriver::windows() const {
    std::vector<const WindowSnapshot*> out;
    for (const auto& w : open_) out.push_back(&w);
    return out;
}

// Searches newest first and matches the window's Text, its name or its procedure exactly.
const WindowSnapshot* TestDriver::findWindow(std::string_view key) const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if (propertyOf(it->properties, PROP_Text) == key || it->name == key || it->procedure == key)
            return &*it;
    return nullptr;
}

// Records a failure and answers 0 when no open window matches.
WindowId TestDriver::window(std::string_view key) {
    const WindowSnapshot* w = findWindow(key);
    if (!w) {
        fail("no open window \"" + std::string(key) + "\"");
        return 0;
    }
    return w->id;
}

// Equates are matched first, ignoring case; a control without an equate never matches there, so an
// empty key can only match by text. Text is then matched exactly, and a failure is recorded with 0
// when neither finds the control.
int TestDriver::control(WindowId window, std::string_view key) {
    const WindowSnapshot* w = mirror(window);
    if (w) {
        for (const auto& c : w->controls)
            if (rtl::compareNoCase(propertyOf(c.properties, PROP_Equate), key) == 0 &&
                !propertyOf(c.properties, PROP_Equate).empty())
                return c.number;
        for (const auto& c : w->controls)
            if (propertyOf(c.properties, PROP_Text) == key) return c.number;
    }
    fail("no control \"" + std::string(key) + "\"");
    return 0;
}

// Control 0 reads the window's own properties.
std::string TestDriver::property(WindowId window, int control, int prop, int index) const {
    if (control == 0) {
        const WindowSnapshot* w = mirror(window);
        return w ? propertyOf(w->properties, prop, index) : std::string();
    }
    const ControlSnapshot* c = controlOf(window, control);
    if (!c) return {};
    // A list's columns are read from its format, as the model reads them.
    if (isListColumnProperty(prop) && (c->type == CREATE_List || c->type == CREATE_Combo ||
                                       c->type == CREATE_DropList || c->type == CREATE_DropCombo))
        return listColumnProperty(propertyOf(c->properties, PROP_Format), prop, index).value_or("");
    return propertyOf(c->properties, prop, index);
}

// Picture-formatted controls and text controls answer what the screen shows (ScreenText); others
// answer Text.
std::string TestDriver::text(WindowId window, int control) const {
    const ControlSnapshot* c = controlOf(window, control);
    if (!c) return {};
    if (textIsPicture(c->type) || c->type == CREATE_Text)
        return propertyOf(c->properties, PROP_ScreenText);
    return propertyOf(c->properties, PROP_Text);
}

// A copy of the rows last reported; empty for an unknown control.
std::vector<std::vector<std::string>> TestDriver::rows(WindowId window, int control) const {
    const ControlSnapshot* c = controlOf(window, control);
    return c ? c->rows : std::vector<std::vector<std::string>>{};
}

int TestDriver::focus(WindowId window) const {
    const WindowSnapshot* w = mirror(window);
    return w ? w->focus : 0;
}

// Control 0 is the window itself, reachable whenever it is open. Otherwise the control and each
// parent up the chain must be neither hidden nor disabled; the chain ends at parent 0 or at a
// parent that is not mirrored. The failure names the control asked for, even when the hidden or
// disabled one is an ancestor.
bool TestDriver::reachable(WindowId window, int control, const char* action) {
    const WindowSnapshot* w = mirror(window);
    if (!w) {
        fail(std::string(action) + ": the window is not open");
        return false;
    }
    if (control == 0) return true;
    const ControlSnapshot* c = controlOf(window, control);
    if (!c) {
        fail(std::string(action) + ": no control " + std::to_string(control));
        return false;
    }
    for (const ControlSnapshot* at = c; at;) {
        if (truth(propertyOf(at->properties, PROP_Hide)) ||
            truth(propertyOf(at->properties, PROP_Disable))) {
            fail(std::string(action) + ": control " + std::to_string(control) + " (\"" +
                 propertyOf(c->properties, PROP_Text) + "\") is hidden or disabled");
            return false;
        }
        at = at->parent ? controlOf(window, at->parent) : nullptr;
    }
    return true;
}

// What the screen shows after the user's own input: the display knows it without being told.
void TestDriver::echo(WindowId window, int control, int property, const std::string& value) {
    // Only index 0 is written, and a control that is not mirrored is left alone.
    if (WindowSnapshot* w = mirror(window))
        for (auto& c : w->controls)
            if (c.number == control) c.properties[{property, 0}] = value;
}

// Always answers true; every input is followed by a full settle before the next action can run.
bool TestDriver::sendAndSettle(Input in) {
    sendInput(std::move(in));
    settle();
    return true;
}

void TestDriver::press(WindowId window, int control) {
    if (reachable(window, control, "press")) sendAndSettle(input::Accept{window, control});
}

// A failed window or control lookup has already been recorded, so nothing is pressed.
void TestDriver::press(std::string_view windowKey, std::string_view controlKey) {
    WindowId w = window(windowKey);
    if (!w) return;
    if (int c = control(w, controlKey)) press(w, c);
}

// An immediate control gets one EditText per character, each with that character's key, so the
// program can react to each keystroke; any other control gets the whole text in one EditText with
// key 0. After n characters the caret sits at n + 1 with end n, the bare-caret form editKey uses.
void TestDriver::type(WindowId window, int control, std::string_view text, bool accept) {
    if (!reachable(window, control, "type")) return;
    const ControlSnapshot* c = controlOf(window, control);
    if (truth(propertyOf(c->properties, PROP_Immediate))) {
        std::string typed;
        for (char ch : text) {
            typed += ch;
            int caret = static_cast<int>(typed.size()) + 1;
            echo(window, control, PROP_ScreenText, typed);
            echo(window, control, PROP_SelStart, std::to_string(caret));
            echo(window, control, PROP_SelEnd, std::to_string(caret - 1));
            sendAndSettle(
                input::EditText{window, control, typed, caret, caret - 1, characterKey(ch)});
            // Typing stops when the program destroyed the control in reply to a keystroke.
            if (!controlOf(window, control)) return;
            // The program may complete the text (type-ahead): go on from what it shows.
            typed = std::string(rtl::clipped(this->text(window, control)));
            // Text after the caret is dropped so the next character replaces a completion the
            // program selected. Example: after "ab" the program shows "abcde" with SelStart 3, so
            // typing goes on from "ab"; with SelStart 6, "abcde" is kept.
            std::string sel = property(window, control, PROP_SelStart);
            if (!sel.empty()) {
                // The caret is read as at least 1, so at - 1 cannot wrap round.
                auto at = static_cast<std::size_t>(std::max(1.0, rtl::textToNumber(sel)));
                if (at - 1 < typed.size()) typed.resize(at - 1);
            }
        }
    } else {
        int caret = static_cast<int>(text.size()) + 1;
        echo(window, control, PROP_ScreenText, std::string(text));
        echo(window, control, PROP_SelStart, std::to_string(caret));
        echo(window, control, PROP_SelEnd, std::to_string(caret - 1));
        sendAndSettle(input::EditText{window, control, std::string(text), caret, caret - 1, 0});
    }
    // The accept is a separate input, sent after the typing has settled.
    if (accept) sendAndSettle(input::Accept{window, control});
}

// Sends a request for count rows starting at first; the settle replays whatever changes the
// program makes in reply.
void TestDriver::showRows(WindowId window, int control, std::size_t first, std::size_t count) {
    sendAndSettle(input::ShowRows{window, control, first, count});
}

std::size_t TestDriver::firstRow(WindowId window, int control) const {
    const ControlSnapshot* c = controlOf(window, control);
    return c ? c->firstRow : 0;
}

std::size_t TestDriver::rowTotal(WindowId window, int control) const {
    const ControlSnapshot* c = controlOf(window, control);
    return c ? c->rowTotal : 0;
}

void TestDriver::selectRow(WindowId window, int control, int row) {
    if (!reachable(window, control, "select a row")) return;
    echo(window, control, PROP_Selected, std::to_string(row));
    sendAndSettle(input::SelectRow{window, control, row});
}

void TestDriver::chooseTab(WindowId window, int sheet, int tab) {
    if (!reachable(window, sheet, "choose a tab")) return;
    echo(window, sheet, PROP_Choice, std::to_string(tab));
    sendAndSettle(input::ChooseTab{window, sheet, tab});
}

void TestDriver::key(WindowId window, int control, int keyCode) {
    if (reachable(window, control, "press a key"))
        sendAndSettle(input::Key{window, control, keyCode, typedCharacter(keyCode)});
}

// Example with "hello" and a bare caret at 3 (SelStart 3, SelEnd 2): BSKey erases 'e', giving
// "hllo" with the caret at 2; DeleteKey erases the first 'l', giving "helo" with the caret at 3.
// With SelStart 2 and SelEnd 4 either key erases "ell", giving "ho" with the caret at 2.
void TestDriver::editKey(WindowId window, int control, int keyCode) {
    if (!reachable(window, control, "edit")) return;
    std::string text(rtl::clipped(this->text(window, control)));
    const int length = static_cast<int>(text.size());
    auto at = [&](int property, int fallback) {
        const std::string v = this->property(window, control, property);
        return v.empty() ? fallback : static_cast<int>(rtl::textToNumber(v));
    };
    // 1-based, as the model holds them: a selection runs from start to end, a bare caret
    // has end = start - 1.
    int start = std::clamp(at(PROP_SelStart, length + 1), 1, length + 1);
    int end = std::clamp(at(PROP_SelEnd, start - 1), start - 1, length);
    const bool selected = end >= start;
    int caret = start;
    switch (keyCode) {
    case BSKey:
    case DeleteKey:
        if (selected) {
            text.erase(static_cast<std::size_t>(start - 1),
                       static_cast<std::size_t>(end - start + 1));
        } else if (keyCode == BSKey && start > 1) {
            text.erase(static_cast<std::size_t>(start - 2), 1);
            caret = start - 1;
        } else if (keyCode == DeleteKey && start <= length) {
            text.erase(static_cast<std::size_t>(start - 1), 1);
        }
        break;
    case HomeKey:
        caret = 1;
        break;
    case EndKey:
        caret = length + 1;
        break;
    case LeftKey:
        // With a selection, Left and Right collapse it to its start or to just past its end
        // instead of moving further.
        caret = selected ? start : std::max(1, start - 1);
        break;
    case RightKey:
        caret = selected ? end + 1 : std::min(length + 1, start + 1);
        break;
    default:
        // A key that is not listed above is recorded as a failure and nothing is sent.
        fail("editKey: not an editing key: " + std::to_string(keyCode));
        return;
    }
    echo(window, control, PROP_ScreenText, text);
    echo(window, control, PROP_SelStart, std::to_string(caret));
    echo(window, control, PROP_SelEnd, std::to_string(caret - 1));
    // Every editing key ends with a bare caret and sends the whole new text, so the program sees
    // the result of the key as well as its code.
    sendAndSettle(input::EditText{window, control, text, caret, caret - 1, keyCode});
}

void TestDriver::scroll(WindowId window, int control, int event) {
    if (reachable(window, control, "scroll")) sendAndSettle(input::Scroll{window, control, event});
}

void TestDriver::pressMouse(WindowId window, int control, int row, int column, int zone,
                            int keyCode) {
    if (reachable(window, control, "press the mouse on"))
        sendAndSettle(input::MousePress{window, control, row, column, zone, keyCode});
}

// Two presses on the field zone of the given cell, a left press and then MouseLeft2, each settled
// before the next.
void TestDriver::doubleClick(WindowId window, int control, int row, int column) {
    pressMouse(window, control, row, column, LISTZONE_Field, MouseLeft);
    pressMouse(window, control, row, column, LISTZONE_Field, MouseLeft2);
}

void TestDriver::focus(WindowId window, int control) {
    if (!reachable(window, control, "focus")) return;
    // The mirror's focus is set first, as the screen would show it; reachable has made sure the
    // window is mirrored.
    mirror(window)->focus = control;
    sendAndSettle(input::Focus{window, control});
}

void TestDriver::close(WindowId window) {
    if (reachable(window, 0, "close")) sendAndSettle(input::CloseWindow{window});
}

void TestDriver::activate(WindowId window) {
    if (reachable(window, 0, "activate")) sendAndSettle(input::Activate{window});
}

void TestDriver::resize(WindowId window, int width, int height, bool maximised) {
    if (reachable(window, 0, "resize"))
        sendAndSettle(input::Resize{window, width, height, maximised});
}

void TestDriver::move(WindowId window, int x, int y) {
    if (!reachable(window, 0, "move")) return;
    mirror(window)->properties[{PROP_Xpos, 0}] = std::to_string(x);
    mirror(window)->properties[{PROP_Ypos, 0}] = std::to_string(y);
    sendAndSettle(input::Move{window, x, y});
}

// Expectations form a queue matched against requests in the order the program makes them.
void TestDriver::expectMessage(int button, std::string expectedText) {
    expected_.push_back({Expected::Message, button, std::move(expectedText), std::nullopt});
}
void TestDriver::expectFileDialog(std::optional<std::string> file) {
    expected_.push_back({Expected::File, 0, {}, std::move(file)});
}
void TestDriver::expectPrinterSetup(bool ok) {
    // ok is stored as 1 or 0 in value; applyChange turns it back into a bool.
    expected_.push_back({Expected::Printer, ok ? 1 : 0, {}, std::nullopt});
}
void TestDriver::expectPopup(int choice) {
    expected_.push_back({Expected::Popup, choice, {}, std::nullopt});
}

void TestDriver::expectReport(input::ReportOutcome outcome) {
    expected_.push_back({Expected::Report, static_cast<int>(outcome), {}, std::nullopt});
}

// The window's PROP_Timer is read as an interval in the clock's hundredths; an interval of zero or
// less, or a window that is not mirrored, removes the timer, otherwise it falls due that many
// hundredths after the current virtual time.
void TestDriver::scheduleTimer(WindowId window) {
    const WindowSnapshot* w = mirror(window);
    long long interval =
        w ? static_cast<long long>(rtl::textToNumber(propertyOf(w->properties, PROP_Timer))) : 0;
    if (interval > 0)
        timerDue_[window] = gVirtualNow.load() + interval;
    else
        timerDue_.erase(window);
}

// Times are 1-based as clock() answers them, so time 1 is the start of the day; values below 1
// count as 1.
void TestDriver::setClock(long date, long time) {
    gVirtualNow.store(static_cast<long long>(date) * kDay + std::max(0L, time - 1));
}

long TestDriver::clock() const {
    return static_cast<long>(gVirtualNow.load() % kDay) + 1;
}

// Fires due timers in time order, each with the clock moved to its due time and the program
// settled before the next, then leaves the clock at the end. Example: a timer of 50 due at now +
// 50, advanced by 120, ticks at now + 50 and now + 100, and the clock then stands at now + 120.
void TestDriver::advanceClock(long hundredths) {
    long long end = gVirtualNow.load() + hundredths;
    for (;;) {
        auto next =
            std::min_element(timerDue_.begin(), timerDue_.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        if (next == timerDue_.end() || next->second > end) break;
        WindowId window = next->first;
        gVirtualNow.store(next->second);
        const WindowSnapshot* w = mirror(window);
        long long interval =
            static_cast<long long>(rtl::textToNumber(propertyOf(w->properties, PROP_Timer)));
        // Rescheduling before the tick, by at least one hundredth, keeps the loop moving even when
        // the interval reads as 0; if the tick's handling closes the window or changes its timer,
        // applyChange drops or reschedules the entry during the settle.
        next->second += std::max(1LL, interval);
        sendAndSettle(input::TimerTick{window});
    }
    gVirtualNow.store(end);
}

} // namespace vx::ui
