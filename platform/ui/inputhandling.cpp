// Input from the display becomes model state and events. Runs on whichever platform
// thread holds the run lock; the events go to the thread that owns the window.
#include <algorithm>
#include <optional>
#include <type_traits>

#include "platform/ui/events.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtimestate.h"
#include "platform/ui/windowmodel.h"

namespace vx::ui {

namespace {

// Input for a control the user cannot reach (late or forged) is dropped.
bool usable(const WindowModel& w, const ControlModel& c) {
    return isUsable(w, c);
}

bool rowsControl(int type) {
    return type == CREATE_List || type == CREATE_Combo || type == CREATE_DropList ||
           type == CREATE_DropCombo;
}

std::size_t rowCount(const ControlModel& c) {
    return c.from ? c.from->rowCount() : c.shownRows.size();
}

void post(const WindowModel& w, int event, int control, int key = 0, char character = 0) {
    Runtime::instance().post(w.thread, QueuedEvent{w.id, event, control, key, character});
}

// Moves a list's highlight to `row`; true when it moved.
bool moveHighlight(WindowModel& w, ControlModel& list, int row) {
    if (list.get(PROP_Selected).integer() == row) return false;
    storeProperty(w, list.number, PROP_Selected, row);
    return true;
}

// The row a navigation key moves a list's highlight to; nullopt for any other key.
std::optional<int> navigatedRow(const ControlModel& list, int keyCode) {
    constexpr int kPage = 10; // rows a page key moves when the list's height is not known
    const int count = static_cast<int>(rowCount(list));
    const int at = static_cast<int>(list.get(PROP_Selected).integer());
    if (count == 0) return std::nullopt;
    switch (keyCode) {
    case UpKey:
        return std::max(1, at - 1);
    case DownKey:
        return std::min(count, at + 1);
    case PgUpKey:
        return std::max(1, at - kPage);
    case PgDnKey:
        return std::min(count, at + kPage);
    case HomeKey:
    case CtrlKey + HomeKey:
        return 1;
    case EndKey:
    case CtrlKey + EndKey:
        return count;
    default:
        return std::nullopt;
    }
}

// What the user does to a window, as against what the window system does to it (its place,
// size, the rows it shows, its timer).
bool isUserInput(const Input& in) {
    return std::visit(
        [](const auto& i) {
            using T = std::decay_t<decltype(i)>;
            return !(std::is_same_v<T, input::ShowRows> || std::is_same_v<T, input::Resize> ||
                     std::is_same_v<T, input::Move> || std::is_same_v<T, input::TimerTick>);
        },
        in);
}

// A press of a button its window keeps reachable (PROP_Reachable), in a window that later
// windows of its thread cover.
bool reachableWhileCovered(const WindowModel& w, const Input& in) {
    const auto* accept = std::get_if<input::Accept>(&in);
    const ControlModel* c = accept ? w.control(accept->control) : nullptr;
    return c && c->type == CREATE_Button && usable(w, *c) && c->get(PROP_Reachable).truth();
}

// Asks every window that runs above `w` on its thread to close.
void closeWindowsAbove(const WindowModel& w) {
    PlatformThread* t = Runtime::instance().thread(w.thread);
    if (!t) return;
    auto it = std::find(t->windows.begin(), t->windows.end(), &w);
    if (it == t->windows.end()) return;
    for (++it; it != t->windows.end(); ++it) post(**it, EVENT_CloseWindow, 0);
}

} // namespace

bool isTopOfThread(const WindowModel& w) {
    PlatformThread* t = Runtime::instance().thread(w.thread);
    return !t || t->windows.empty() || t->windows.back() == &w;
}

void pressKey(WindowModel& w, int control, int keyCode, bool moveListHighlight, char character) {
    ControlModel* c = nullptr;
    if (control) {
        c = w.control(control);
        if (!c || !usable(w, *c)) return;
    }
    if (isAlerted(w, c, keyCode)) {
        post(w, EVENT_AlertKey, control, keyCode, character);
    } else if (c && c->get(PROP_Immediate).truth()) {
        post(w, EVENT_NewSelection, c->number, keyCode);
    } else if (c && keyCode == EnterKey && textIsPicture(c->type)) {
        updateControl(w, *c);
        if (c->use) displayControl(w, *c);
        post(w, EVENT_Accepted, c->number, keyCode);
    } else if (c && c->type == CREATE_List && (keyCode == MouseLeft2 || keyCode == EnterKey)) {
        // A double click or Enter on a list accepts its highlighted row.
        post(w, EVENT_Accepted, c->number, keyCode);
    } else if (c && c->type == CREATE_List && moveListHighlight) {
        if (auto row = navigatedRow(*c, keyCode); row && moveHighlight(w, *c, *row))
            post(w, EVENT_NewSelection, c->number, keyCode);
    }
}

void pressMouse(WindowModel& w, const input::MousePress& press) {
    ControlModel* c = w.control(press.control);
    if (!c || !usable(w, *c) || c->type != CREATE_List) return;
    // The model takes where the press fell silently: the display knows it already.
    c->properties[{PROPLIST_MouseDownRow, 0}] = press.row;
    c->properties[{PROPLIST_MouseDownField, 0}] = press.column;
    c->properties[{PROPLIST_MouseDownZone, 0}] = press.zone;
    // A press on a cell moves the highlight and the current column before any event, so
    // the program reads the pressed row in each event the press raises.
    const bool onRow = press.zone == LISTZONE_Field && press.row >= 1 &&
                       static_cast<std::size_t>(press.row) <= rowCount(*c);
    if (onRow) {
        const bool moved = moveHighlight(w, *c, press.row);
        if (press.column > 0) storeProperty(w, c->number, PROP_Column, press.column);
        if (moved) post(w, EVENT_NewSelection, c->number, press.keyCode);
    }
    if (isAlerted(w, c, press.keyCode)) {
        post(w, EVENT_PreAlertKey, c->number, press.keyCode);
        post(w, EVENT_AlertKey, c->number, press.keyCode);
    } else if (onRow && press.keyCode == MouseLeft2) {
        post(w, EVENT_Accepted, c->number, press.keyCode);
    }
}

void Runtime::apply(const Input& in) {
    if (std::holds_alternative<input::ResendWindows>(in)) {
        for (auto& [id, w] : open_) notify(change::WindowOpened{snapshotOf(*w)});
        return;
    }
    WindowId windowId = std::visit(
        [](const auto& i) -> WindowId {
            if constexpr (requires { i.window; })
                return i.window;
            else
                return 0;
        },
        in);
    WindowModel* w = openWindow(windowId);
    if (!w) return; // the window closed meanwhile
    // While a later window of its thread runs, a window is inert, as a modal window's owner
    // is: what the user gives it is dropped, never kept for when it is on top again. Its
    // place, size and rows still follow the display. A button it keeps reachable is the one
    // exception: its press asks the later windows to close and waits for its window.
    if (isUserInput(in) && !isTopOfThread(*w)) {
        if (!reachableWhileCovered(*w, in)) return;
        closeWindowsAbove(*w);
    }
    // The display says when the user turns to another window (a click into it, switching).
    if (std::holds_alternative<input::Activate>(in)) {
        activate(*w);
        return;
    }
    auto event = [&](int ev, int control, int key = 0) {
        post(w->thread, QueuedEvent{w->id, ev, control, key});
    };
    auto usableControl = [&](int number) -> ControlModel* {
        ControlModel* c = w->control(number);
        return c && usable(*w, *c) ? c : nullptr;
    };

    std::visit(
        [&](const auto& i) {
            using T = std::decay_t<decltype(i)>;
            if constexpr (std::is_same_v<T, input::Accept>) {
                ControlModel* c = usableControl(i.control);
                if (!c) return;
                if (c->type == CREATE_Check) {
                    storeProperty(*w, c->number, PROP_Checked,
                                  c->get(PROP_Checked).truth() ? 0 : 1);
                    updateControl(*w, *c);
                    c->shownValue = c->use ? std::optional(c->use->get()) : std::nullopt;
                } else if (c->type == CREATE_Radio) {
                    ControlModel* option = w->control(c->parent);
                    if (!option || option->type != CREATE_Option) {
                        event(EVENT_Accepted, c->number);
                        return;
                    }
                    storeProperty(*w, option->number, PROP_Choice, c->number);
                    updateControl(*w, *option);
                    option->shownValue =
                        option->use ? std::optional(option->use->get()) : std::nullopt;
                    event(EVENT_Accepted, option->number);
                    return;
                } else if (textIsPicture(c->type) || c->type == CREATE_Text) {
                    updateControl(*w, *c);
                    // Shown again through the picture, as the run-time reformats an
                    // accepted entry.
                    if (c->use) displayControl(*w, *c);
                }
                event(EVENT_Accepted, c->number);
            } else if constexpr (std::is_same_v<T, input::EditText>) {
                ControlModel* c = usableControl(i.control);
                if (!c || !(textIsPicture(c->type) || c->type == CREATE_Text)) return;
                // The display already shows the text: the model takes it silently.
                c->properties[{PROP_ScreenText, 0}] = i.text;
                c->properties[{PROP_SelStart, 0}] = i.selStart;
                c->properties[{PROP_SelEnd, 0}] = i.selEnd;
                c->properties[{PROP_Touched, 0}] = 1;
                if (c->get(PROP_Immediate).truth()) event(EVENT_NewSelection, c->number, i.keyCode);
            } else if constexpr (std::is_same_v<T, input::SelectRow>) {
                ControlModel* c = usableControl(i.control);
                if (!c || !rowsControl(c->type)) return;
                std::size_t count = c->from ? c->from->rowCount() : c->shownRows.size();
                if (i.row < 0 || static_cast<std::size_t>(i.row) > count) return;
                c->properties[{PROP_Selected, 0}] = i.row;
                std::size_t at = static_cast<std::size_t>(i.row);
                if (c->type != CREATE_List && i.row > 0 && at >= c->shownFirst &&
                    at - c->shownFirst < c->shownRows.size()) {
                    const auto& row = c->shownRows[at - c->shownFirst];
                    c->properties[{PROP_ScreenText, 0}] = row.empty() ? "" : row.front();
                    updateControl(*w, *c);
                    if (c->use) c->shownValue = c->use->get();
                }
                event(EVENT_NewSelection, c->number);
            } else if constexpr (std::is_same_v<T, input::ShowRows>) {
                ControlModel* c = w->control(i.control);
                if (!c || !rowsControl(c->type)) return;
                c->viewFirst = i.first;
                c->viewCount = i.count;
                // The model takes what the display shows silently: the display knows it.
                c->properties[{PROP_TopRow, 0}] = static_cast<long long>(i.first);
                c->properties[{PROP_Items, 0}] = static_cast<long long>(i.count);
                if (!pagedByProgram(*c)) return showControlRows(*w, *c);
                // Rows the program does not hold are its to read.
                const std::size_t first = listFirst(*c);
                const std::size_t last = first + c->from->rowCount();
                const auto total = static_cast<std::size_t>(c->get(PROP_ListTotal).integer());
                if (i.first < first || std::min(i.first + i.count, total + 1) > last)
                    event(EVENT_ScrollDrag, c->number);
            } else if constexpr (std::is_same_v<T, input::Scroll>) {
                ControlModel* c = usableControl(i.control);
                if (!c || c->type != CREATE_List || i.event < EVENT_ScrollUp ||
                    i.event > EVENT_ScrollBottom)
                    return;
                event(i.event, c->number);
            } else if constexpr (std::is_same_v<T, input::ChooseTab>) {
                ControlModel* sheet = usableControl(i.sheet);
                ControlModel* tab = w->control(i.tab);
                if (!sheet || !tab || tab->parent != sheet->number) return;
                sheet->properties[{PROP_Choice, 0}] = i.tab;
                event(EVENT_NewSelection, sheet->number);
            } else if constexpr (std::is_same_v<T, input::Key>) {
                pressKey(*w, i.control, i.keyCode, false, i.character);
            } else if constexpr (std::is_same_v<T, input::MousePress>) {
                pressMouse(*w, i);
            } else if constexpr (std::is_same_v<T, input::Focus>) {
                if (i.control != 0 && !usableControl(i.control)) return;
                w->focus = i.control;
                if (i.control) event(EVENT_Selected, i.control);
            } else if constexpr (std::is_same_v<T, input::CloseWindow>) {
                event(EVENT_CloseWindow, 0);
            } else if constexpr (std::is_same_v<T, input::Resize>) {
                if (i.width <= 0 || i.height <= 0) return;
                // The size the window is restored to is not the maximised one.
                if (!i.maximised)
                    w->normalSize.reset();
                else if (!w->normalSize)
                    w->normalSize.emplace(w->get(PROP_Width), w->get(PROP_Height));
                w->properties[{PROP_Maximize, 0}] = i.maximised ? 1 : 0;
                w->properties[{PROP_Width, 0}] = i.width;
                w->properties[{PROP_Height, 0}] = i.height;
                event(EVENT_Sized, 0);
            } else if constexpr (std::is_same_v<T, input::Move>) {
                // The display already shows the window there: the model takes it silently,
                // so a program can keep the place where the window really is (an INI file).
                w->properties[{PROP_Xpos, 0}] = i.x;
                w->properties[{PROP_Ypos, 0}] = i.y;
                if (i.placed) return;
                // Moved by the user, a centred window is centred no longer.
                if (w->get(PROP_Center).truth()) storeProperty(*w, 0, PROP_Center, 0);
                event(EVENT_Moved, 0);
            } else if constexpr (std::is_same_v<T, input::TimerTick>) {
                if (w->get(PROP_Timer).integer() > 0) event(EVENT_Timer, 0);
            }
        },
        in);
}

} // namespace vx::ui
