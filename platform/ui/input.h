// What a display sends back: the user's input, addressed by window id and control number.
// The model turns each record into changes of its own state and into events for the
// thread that owns the window.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/ui/change.h"

namespace vx::ui::input {

// A button or menu item pressed; an entry, spin or combo left or confirmed (its text is
// taken first); a check box clicked (it toggles); a radio clicked (its option takes it).
struct Accept {
    WindowId window = 0;
    int control = 0;
};
// The text of an entry-like control changed as the user typed: the whole text, the caret
// (1-based, the first selected character) and the end of the selection, and the key that
// made the change (0 when not known).
struct EditText {
    WindowId window = 0;
    int control = 0;
    std::string text;
    int selStart = 1;
    int selEnd = 0;
    int keyCode = 0;
};
// A row of a list, combo or drop list highlighted (1-based).
struct SelectRow {
    WindowId window = 0;
    int control = 0;
    int row = 0;
};
// A tab of a sheet chosen.
struct ChooseTab {
    WindowId window = 0;
    int sheet = 0;
    int tab = 0;
};
// A key pressed while `control` had the focus, and the character it typed in the code page
// (0 for none): a key code names the key, not the letter's case or the sign a keyboard gives.
struct Key {
    WindowId window = 0;
    int control = 0;
    int keyCode = 0;
    char character = 0;
};
// A mouse button pressed on a list: where (row 1-based, 0 none; column 1-based, 0 none;
// zone LISTZONE_...) and which button (keyCode: MouseLeft, MouseRight, MouseLeft2 for a
// double click, ... with the shift states).
struct MousePress {
    WindowId window = 0;
    int control = 0;
    int row = 0;
    int column = 0;
    int zone = 0;
    int keyCode = 0;
};
// The rows a list shows changed (it scrolled, or its height changed): from row `first`
// (1-based), `count` of them. A long list then reads the page around them.
struct ShowRows {
    WindowId window = 0;
    int control = 0;
    std::size_t first = 1;
    std::size_t count = 0;
};
// The user scrolled a list its program pages (PROP_VScrollPos) past the rows it holds: to its
// first or last row (EVENT_ScrollTop, EVENT_ScrollBottom), a row or a page on (EVENT_ScrollUp,
// EVENT_ScrollDown, EVENT_PageUp, EVENT_PageDown). The program moves the highlight.
struct Scroll {
    WindowId window = 0;
    int control = 0;
    int event = 0;
};
// The focus moved to a control.
struct Focus {
    WindowId window = 0;
    int control = 0;
};
// The user asked to close the window (its close box, Alt+F4).
struct CloseWindow {
    WindowId window = 0;
};
// The user resized the window (dialog units): its size now, and whether that is because it is
// maximised.
struct Resize {
    WindowId window = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
};
// The user moved the window: where its top-left corner now stands (dialog units, from the
// frame's client area for a child window, else from the screen's). With `placed` the display
// put it there itself (onto the screen, away from where the model asked): the model takes
// the place, but nobody moved the window.
struct Move {
    WindowId window = 0;
    int x = 0;
    int y = 0;
    bool placed = false;
};
// The window's timer ran out.
struct TimerTick {
    WindowId window = 0;
};
// Answers to modal requests.
struct AnswerMessage {
    RequestId id = 0;
    int button = 0;
};
struct AnswerFileDialog {
    RequestId id = 0;
    std::optional<std::string> file; // none: cancelled
};
struct AnswerPrinterSetup {
    RequestId id = 0;
    bool ok = false;
};
struct AnswerPopup {
    RequestId id = 0;
    int choice = 0; // 0: none
};
// What became of a report's pages. Print: printed or cancelled. Pdf: written or cancelled
// (the file could not be written). Preview: Printed when the user chose to print the pages
// (the program then asks for them to be printed), else Cancelled.
enum class ReportOutcome { Cancelled, Printed, Written };
struct AnswerReport {
    RequestId id = 0;
    ReportOutcome outcome = ReportOutcome::Cancelled;
};
// The user activated the window (clicked into it, switched to it).
struct Activate {
    WindowId window = 0;
};
// The display asks for a WindowOpened record of every open window (resendWindows).
struct ResendWindows {};

} // namespace vx::ui::input

namespace vx::ui {

using Input =
    std::variant<input::Accept, input::EditText, input::SelectRow, input::ChooseTab, input::Key,
                 input::ShowRows, input::Scroll, input::MousePress, input::Focus,
                 input::CloseWindow, input::Resize, input::Move, input::TimerTick,
                 input::AnswerMessage, input::AnswerFileDialog, input::AnswerPrinterSetup,
                 input::AnswerPopup, input::AnswerReport, input::ResendWindows, input::Activate>;

} // namespace vx::ui
