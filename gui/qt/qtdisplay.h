// The Qt display: mirrors the window model as Qt 6 Widgets for people (see display.h for the
// threads). apply() runs on a platform thread holding the run lock: it only queues the
// record and wakes the GUI thread, which builds and updates the widgets. What the user does
// goes back as input records. Modal requests (message boxes, file dialogs, printer set-up,
// pop-up menus, report previews and printing) are shown without a nested event loop, so change
// records keep their order; their answers go back when the user closes them.
#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "gui/qt/typeahead.h"
#include "platform/ui/display.h"

class QWidget;

namespace vx::qt {

class FrameWindow;
class WindowView;

class QtDisplay final : public QObject, public ui::Display {
    Q_OBJECT
public:
    QtDisplay();
    ~QtDisplay() override;

    // Any thread.
    void apply(ui::Change change) override;

    // The GUI thread.
    // Applies every queued record now (the event loop does it on its own too).
    void processChanges();
    // True while a record waits to be applied, or a key typed ahead waits for the program.
    bool hasPendingChanges();
    // The display sent the user's input: keys typed from now on wait until the program waits
    // for the user again (typeahead.h).
    void programBusy() { typeAhead_.programBusy(); }
    std::vector<WindowView*> windows() const; // in the order they opened
    WindowView* window(ui::WindowId id) const;
    // An open window by title, resource name or procedure, the latest first.
    WindowView* findWindow(std::string_view key) const;
    // The application frame that holds MDI children, nullptr when none is open.
    WindowView* frame() const;
    // The window a widget belongs to (the innermost: an MDI child before its frame); nullptr
    // for a widget of no window (a message box, a menu).
    WindowView* windowOf(QWidget* widget) const;
    // A window below a later window of its own thread takes no input: that thread runs the
    // later one. Only a button it keeps reachable takes a click (PROP_Reachable).
    bool isInert(const WindowView& view) const;
    // The message box, file dialog, printer set-up, pop-up menu, report preview or print
    // dialog waiting for the user.
    QWidget* pendingRequest() const;

    // A control's or menu item's message, shown in the frame's first status zone.
    void showMessage(const QString& text);

    // Activations: Qt delivers the activation of a window shown earlier after a newer window
    // is shown; that one is not the user's doing. After a window is shown, the activation of
    // another one counts only once the new one was activated (or closed).
    void windowShown(ui::WindowId id) { awaitedActivation_ = id; }
    bool userActivation(ui::WindowId id);

    // File dialogs use Qt's own dialog instead of the desktop's (tests; no portal here).
    void setNativeFileDialogs(bool native) { nativeFileDialogs_ = native; }

protected:
    // Input for an inert window goes nowhere.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::WindowId awaitedActivation_ = 0;
    bool filtering_ = false;
    bool changesWaiting();
    // Where a key typed now goes: the focus widget, or in a window a later window of its
    // thread made inert, that later window's focus (the window system may not have made it
    // active yet).
    QWidget* typingTarget() const;
    void schedule();
    void handle(ui::Change& change);
    void showMessageBox(const ui::change::MessageRequested& request);
    void showFileDialog(const ui::change::FileDialogRequested& request);
    void showPrinterSetup(const ui::change::PrinterSetupRequested& request);
    void showPopup(const ui::change::PopupRequested& request);
    void showReport(const ui::change::ReportRequested& request);
    void track(QWidget* request);

    std::mutex mutex_;
    std::deque<ui::Change> pending_;
    bool scheduled_ = false;

    std::vector<std::unique_ptr<WindowView>> windows_;
    TypeAhead typeAhead_;
    std::vector<QPointer<QWidget>> requests_;
    bool nativeFileDialogs_ = true;
};

} // namespace vx::qt
