// The model behind a Window: its properties and controls. Internal to the window layer;
// touched only by the platform thread holding the run lock.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/rowsource.h"
#include "platform/rtl/value.h"
#include "platform/ui/change.h"
#include "platform/ui/input.h"
#include "platform/ui/usevariable.h"

namespace vx::ui {

using Properties = std::map<std::pair<int, int>, rtl::Value>;

struct ControlModel {
    int number = 0;
    int type = 0;
    int parent = 0;
    std::string equate;
    Properties properties;
    std::shared_ptr<UseVariable> use;
    std::optional<rtl::Value> shownValue; // the use variable's value at the last DISPLAY
    rtl::RowSource* from = nullptr;
    std::uint64_t shownRevision = 0;
    bool rowsShown = false;
    std::vector<std::vector<std::string>> shownRows; // rows shownFirst.. of shownTotal
    std::size_t shownFirst = 1;
    std::size_t shownTotal = 0;
    // The rows the display shows (input::ShowRows); 0: not told yet.
    std::size_t viewFirst = 1;
    std::size_t viewCount = 0;

    rtl::Value get(int property, int index = 0) const {
        auto it = properties.find({property, index});
        return it == properties.end() ? rtl::Value() : it->second;
    }
};

struct WindowModel {
    WindowId id = 0;
    int type = 0; // CREATE_Application, CREATE_Window
    std::string name;
    std::string procedure;
    Properties properties;
    std::vector<ControlModel> controls; // declaration order, created ones appended
    int thread = 0;                     // owner, while open
    bool open = false;
    int focus = 0;
    int nextNumber = 1;
    int nextNegative = -1;
    // The size its resource declares, before a program or a restored size changed it.
    std::optional<std::pair<long long, long long>> designSize;
    // While the user has it maximised: the size it had before, to which it is restored.
    std::optional<std::pair<rtl::Value, rtl::Value>> normalSize;

    ControlModel* control(int number) {
        for (auto& c : controls)
            if (c.number == number) return &c;
        return nullptr;
    }
    const ControlModel* control(int number) const {
        return const_cast<WindowModel*>(this)->control(number);
    }
    rtl::Value get(int property, int index = 0) const {
        auto it = properties.find({property, index});
        return it == properties.end() ? rtl::Value() : it->second;
    }
};

ControlSnapshot snapshotOf(const ControlModel& control);
WindowSnapshot snapshotOf(const WindowModel& window);

// Sets a property and tells the display when the window is open and the value changed.
void storeProperty(WindowModel& window, int control, int property, const rtl::Value& value,
                   int index = 0);
// The use variable (and the rows) to the control; UPDATE's direction.
void displayControl(WindowModel& window, ControlModel& control);
void updateControl(WindowModel& window, ControlModel& control);
// The rows of a list or combo to the display again (after the display asked for others).
void showControlRows(WindowModel& window, ControlModel& control);
// True for a list whose program holds only a page of it (PROP_ListTotal), and the row of the
// whole list that its queue's first row is.
bool pagedByProgram(const ControlModel& control);
std::size_t listFirst(const ControlModel& control);
// What ACCEPT does before it waits: shows use variables that changed since they were last
// shown and rows whose source changed.
void refreshWindow(WindowModel& window);
// True when the key is an alert key of the control or of the window.
bool isAlerted(const WindowModel& window, const ControlModel* control, int keyCode);
// A key pressed on a control of the window (0: the window itself): the alert-key,
// new-selection or accepted event the run-time raises for it. With `moveListHighlight` a
// list's navigation keys (Up, Down, PgUp, PgDn, Home, End) move its highlight here: a key
// the program presses itself (PRESSKEY); a display moves the highlight and reports the row.
void pressKey(WindowModel& window, int control, int keyCode, bool moveListHighlight,
              char character);
// A mouse press on a list: where it fell, the highlight and current column, and the
// new-selection, pre-alert-key/alert-key or accepted events.
void pressMouse(WindowModel& window, const input::MousePress& press);
// The picture of an entry-like control as FORMAT wants it ("s20" -> "@s20").
std::string pictureOf(const ControlModel& control);
// True while the user can reach the control: it and everything holding it are shown and
// enabled.
bool isUsable(const WindowModel& window, const ControlModel& control);
// The control that takes the focus when `control` is selected: itself when it can hold the
// focus, else the next usable control in declaration order that can (a prompt hands it to
// the entry it names, a group to its first control); `control` when none can. 0 gives the
// first control that can hold the focus: where a window opens when nothing selected one.
int focusTarget(const WindowModel& window, int control);
// False while a later window of the same thread is open: the window is inert.
bool isTopOfThread(const WindowModel& window);

} // namespace vx::ui
