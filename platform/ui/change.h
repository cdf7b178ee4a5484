// What the model tells a display: one change record per change, in the order the changes
// were made. Records are self-contained copies (texts, numbers, rows already read), so a
// display never needs to read the model to show them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/ui/report_page.h"

namespace vx::ui {

using WindowId = std::uint64_t;  // unique for the life of the process, never 0
using RequestId = std::uint64_t; // a modal request waiting for its answer

// Properties as text, by (number, index).
using PropertyMap = std::map<std::pair<int, int>, std::string>;

struct ControlSnapshot {
    int number = 0; // negative: a frame's menu bar and toolbar
    int type = 0;   // CREATE_...
    int parent = 0; // the holding control, 0 the window
    PropertyMap properties;
    // Lists and combos: the rows shown, every field, as text (the list's FORMAT says how to
    // show them; see listformat.h): rows first.. of rowTotal (a long list sends only a page
    // around the rows the display shows, see input::ShowRows).
    std::vector<std::vector<std::string>> rows;
    std::size_t firstRow = 1;
    std::size_t rowTotal = 0;
};

struct WindowSnapshot {
    WindowId id = 0;
    int type = 0;          // CREATE_Application, CREATE_Window
    int thread = 0;        // the platform thread that opened it
    std::string name;      // resource name ("P1$APPFRAME")
    std::string procedure; // the procedure that opened it
    PropertyMap properties;
    int focus = 0;                         // the control with the focus
    std::vector<ControlSnapshot> controls; // in order
};

namespace change {

struct WindowOpened {
    WindowSnapshot window;
};
struct WindowClosed {
    WindowId window = 0;
};
struct PropertyChanged {
    WindowId window = 0;
    int control = 0; // 0: the window itself
    int property = 0;
    int index = 0;
    std::string value;
};
struct ControlCreated {
    WindowId window = 0;
    ControlSnapshot control;
};
struct ControlDestroyed {
    WindowId window = 0;
    int control = 0;
};
struct RowsChanged {
    WindowId window = 0;
    int control = 0;
    std::vector<std::vector<std::string>> rows; // rows firstRow.. of rowTotal
    std::size_t firstRow = 1;
    std::size_t rowTotal = 0;
};
// SELECT put the focus on a control; `range`: it also chose the text to select (an entry
// selected without a range shows its whole text selected).
struct FocusChanged {
    WindowId window = 0;
    int control = 0;
    bool range = false;
};

struct MessageButton {
    int value = 0; // BUTTON_... or 1.. for buttons given by text
    std::string text;
};
struct MessageRequested {
    RequestId id = 0;
    int thread = 0;
    std::string text; // "|" breaks a line
    std::string caption;
    std::string icon; // as given (a file name or the 4-byte standard icon form); may be blank
    std::vector<MessageButton> buttons;
    int defaultButton = 0;
    int style = 0;
    bool stop = false; // STOP: the answer says whether to end the program (1 yes, 0 no)
};
struct FileMask {
    std::string description;
    std::string pattern; // "*.ldf", several as "*.a;*.b"
};
struct FileDialogRequested {
    RequestId id = 0;
    int thread = 0;
    std::string title;
    std::string file; // proposed name
    std::vector<FileMask> masks;
    int flags = 0; // FILE_...
};
struct PrinterSetupRequested {
    RequestId id = 0;
    int thread = 0;
    std::string title;
};
struct PopupRequested {
    RequestId id = 0;
    int thread = 0;
    // One entry per choice, numbered from 1 in order; separators have empty text and no
    // number. A leading "~" in the run-time's pop-up text marks a disabled choice.
    struct Choice {
        std::string text;
        bool disabled = false;
        bool separator = false;
    };
    std::vector<Choice> choices;
};

// What the display is asked to do with a report's pages.
enum class ReportAction {
    Preview, // show the pages; the answer says whether the user chose to print them
    Print,   // print on a printer the user picks
    Pdf,     // write the pages as a PDF file, without asking
};
struct ReportRequested {
    RequestId id = 0;
    int thread = 0;
    std::string title; // the document's name (preview caption, print job, PDF title)
    std::vector<ReportPage> pages;
    int pageWidth = 8500; // thousandths of an inch, as the page is printed
    int pageHeight = 11000;
    ReportAction action = ReportAction::Preview;
    std::string file; // Pdf: where to write it
};

// Help asked for (the run-time's HELP): the help file and the context to show. No help
// viewer exists on this platform: displays may ignore it; the test driver records it.
struct HelpRequested {
    int thread = 0;
    std::string file;
    std::string context;
};
// The BEEP of the run-time: the display sounds it.
struct Beep {
    int sound = 0; // the run-time's sound number; 0 the default beep
};
// The mouse cursor over every window of the program: blank is the normal one, CURSOR_Wait
// the wait cursor (feedback.h).
struct CursorChanged {
    std::string cursor;
};

// A link to open with the desktop's own handler (OPENLINK): a web address, a "mailto:"
// address or a file. The Qt display opens it; the test driver records it.
struct LinkRequested {
    int thread = 0;
    std::string target;
};

} // namespace change

using Change =
    std::variant<change::WindowOpened, change::WindowClosed, change::PropertyChanged,
                 change::ControlCreated, change::ControlDestroyed, change::RowsChanged,
                 change::FocusChanged, change::MessageRequested, change::FileDialogRequested,
                 change::PrinterSetupRequested, change::PopupRequested, change::ReportRequested,
                 change::HelpRequested, change::LinkRequested, change::Beep, change::CursorChanged>;

} // namespace vx::ui
