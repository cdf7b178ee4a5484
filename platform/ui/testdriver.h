// The test driver: runs a program on the headless display and plays the user.
//
// The driver lives on the test's own thread, which is the display thread: it never reads
// the model, only its mirror built from the change records, and it acts through input
// records. Every action waits until the program is idle again (every platform thread
// waits in ACCEPT or a modal wait with nothing to wake it), so a test reads the outcome
// right after the action, with no sleeping.
//
// Message boxes, file dialogs, printer set-ups and pop-up menus are answered from answers
// the test queued beforehand (expectMessage, ...), in order. One that arrives with no
// answer queued is a failure carrying its text (the box gets its default answer so the
// program goes on); so is an action on a control the user could not reach (hidden,
// disabled, absent). Failures go to the handler (tests: ADD_FAILURE) and to failures().
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/change.h"
#include "platform/ui/headlessdisplay.h"
#include "platform/ui/runtime.h"

namespace vx::ui {

class TestDriver {
public:
    TestDriver();
    ~TestDriver(); // ends the session (see Session)
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    void onFailure(std::function<void(const std::string&)> handler);
    const std::vector<std::string>& failures() const { return failures_; }

    // Runs `main` as platform thread 1, then settles.
    void start(std::function<void()> main);
    // Waits until the program is idle, takes the changes, answers what was asked; again
    // until nothing more happens.
    void settle();
    // Waits until every platform thread has ended (rethrows what a procedure threw).
    void join();

    // The mirror.
    std::vector<const WindowSnapshot*> windows() const; // open, in the order they opened
    // An open window by title (PROP_Text), resource name or procedure, the latest first;
    // nullptr when none.
    const WindowSnapshot* findWindow(std::string_view key) const;
    // The same; a failure when there is none (returns 0).
    WindowId window(std::string_view key);
    // A control by equate ("?LIST") or by its text; a failure when there is none (0).
    int control(WindowId window, std::string_view key);
    std::string property(WindowId window, int control, int property, int index = 0) const;
    // What a control shows: an entry's text, else its text property.
    std::string text(WindowId window, int control) const;
    std::vector<std::vector<std::string>> rows(WindowId window, int control) const;
    int focus(WindowId window) const;

    // The user.
    void press(WindowId window, int control); // button, menu item, check box, radio
    void press(std::string_view window, std::string_view control);
    // Types `text` into an entry (key by key when the entry reports every key), then
    // leaves it (accepted) unless `accept` is false.
    void type(WindowId window, int control, std::string_view text, bool accept = true);
    void selectRow(WindowId window, int control, int row);
    // The user scrolled a list: it shows `count` rows from row `first` (a long list then
    // sends the page around them; rows() holds that page, from firstRow()).
    void showRows(WindowId window, int control, std::size_t first, std::size_t count);
    std::size_t firstRow(WindowId window, int control) const;
    std::size_t rowTotal(WindowId window, int control) const;
    void chooseTab(WindowId window, int sheet, int tab);
    void key(WindowId window, int control, int keyCode);
    // A key that edits an entry as a line edit does (Backspace, Delete, Home, End, Left,
    // Right): the text, caret and selection change as the user sees them, then the entry
    // reports it with the key, as it reports a typed character.
    void editKey(WindowId window, int control, int keyCode);
    // A list its program pages scrolled past the rows it holds (EVENT_ScrollTop, ...), as a
    // display reports the keys and the scroll bar that reach its ends.
    void scroll(WindowId window, int control, int event);
    // A mouse button pressed on a list (keyCode MouseLeft, MouseRight, MouseLeft2, ...) at a
    // row and column (1-based) in a zone (LISTZONE_...); a double click is a press and then
    // a double press, as a display reports it.
    void pressMouse(WindowId window, int control, int row, int column, int zone, int keyCode);
    void doubleClick(WindowId window, int control, int row, int column = 1);
    void focus(WindowId window, int control);
    void close(WindowId window);
    // The user switches to the window (clicks into it without touching a control).
    void activate(WindowId window);
    void resize(WindowId window, int width, int height, bool maximised = false);
    void move(WindowId window, int x, int y);

    // Answers for what the program will ask next.
    void expectMessage(int button, std::string expectedText = {});
    void expectFileDialog(std::optional<std::string> file);
    void expectPrinterSetup(bool ok);
    void expectPopup(int choice);
    // A report's preview, printing or PDF: answered with `outcome` (for a preview, Printed
    // means the user chose to print).
    void expectReport(input::ReportOutcome outcome);
    // Every message box shown so far.
    const std::vector<change::MessageRequested>& messages() const { return messages_; }
    const std::vector<change::FileDialogRequested>& fileDialogs() const { return files_; }
    // Every help request so far.
    const std::vector<change::HelpRequested>& helpRequests() const { return help_; }
    // Every link the program asked the desktop to open so far.
    const std::vector<change::LinkRequested>& linkRequests() const { return links_; }
    // Every report request so far, with its pages.
    const std::vector<change::ReportRequested>& reports() const { return reports_; }
    // The beeps sounded so far (their sound numbers), and every cursor shown, in order
    // (blank: the normal cursor).
    const std::vector<int>& beeps() const { return beeps_; }
    const std::vector<std::string>& cursors() const { return cursors_; }

    // The virtual clock: CLOCK() and TODAY() read it, and window timers fire as it passes
    // their due times (one tick a timer at each due time, the program settled after each).
    void setClock(long date, long time);
    void advanceClock(long hundredths);
    long clock() const;

private:
    struct Expected {
        enum Kind { Message, File, Printer, Popup, Report } kind;
        int value = 0;
        std::string text;
        std::optional<std::string> file;
    };
    void fail(const std::string& message);
    void applyChange(Change& change, bool& answered);
    bool sendAndSettle(Input input);
    void echo(WindowId window, int control, int property, const std::string& value);
    WindowSnapshot* mirror(WindowId window);
    const WindowSnapshot* mirror(WindowId window) const;
    const ControlSnapshot* controlOf(WindowId window, int control) const;
    bool reachable(WindowId window, int control, const char* action);
    void scheduleTimer(WindowId window);

    HeadlessDisplay display_;
    Session session_;
    std::vector<WindowSnapshot> open_;
    std::deque<Expected> expected_;
    std::vector<change::MessageRequested> messages_;
    std::vector<change::FileDialogRequested> files_;
    std::vector<change::ReportRequested> reports_;
    std::vector<change::HelpRequested> help_;
    std::vector<change::LinkRequested> links_;
    std::vector<int> beeps_;
    std::vector<std::string> cursors_;
    std::vector<std::string> failures_;
    std::function<void(const std::string&)> onFailure_;
    std::map<WindowId, long long> timerDue_; // virtual hundredths since day 0
    std::chrono::milliseconds idleLimit_{30000};
};

} // namespace vx::ui
