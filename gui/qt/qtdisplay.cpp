#include "gui/qt/qtdisplay.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>
#include <algorithm>

#include "gui/qt/filedialog.h"
#include "gui/qt/framewindow.h"
#include "gui/qt/messagebox.h"
#include "gui/qt/printsetup.h"
#include "gui/qt/reportpainter.h"
#include "gui/qt/reportpreview.h"
#include "gui/qt/text.h"
#include "gui/qt/windowview.h"
#include "platform/rtl/text.h"
#include "platform/ui/properties.h"

namespace vx::qt {

using namespace vx::ui;

QtDisplay::QtDisplay()
    // The program first: a program that waits has queued every change it made.
    : typeAhead_([this] { return ui::programWaits() && !changesWaiting(); },
                 [this] { return typingTarget(); }) {}

QtDisplay::~QtDisplay() {
    if (filtering_ && qApp) qApp->removeEventFilter(this);
    for (const auto& request : requests_)
        if (request) delete request.data();
    // Children before the frame that holds them.
    while (!windows_.empty()) windows_.pop_back();
}

void QtDisplay::apply(Change change) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(change));
        wake = !scheduled_;
        scheduled_ = true;
    }
    // A queued call: the platform thread never waits for the GUI thread.
    if (wake)
        QMetaObject::invokeMethod(
            this, [this] { processChanges(); }, Qt::QueuedConnection);
}

bool QtDisplay::changesWaiting() {
    std::lock_guard lock(mutex_);
    return !pending_.empty();
}

bool QtDisplay::hasPendingChanges() {
    return changesWaiting() || typeAhead_.holding();
}

QWidget* QtDisplay::typingTarget() const {
    QWidget* focus = QApplication::focusWidget();
    WindowView* view = focus ? windowOf(focus) : nullptr;
    if (!focus) {
        // Nothing has the focus: the window opened last, where its focus will be.
        view = windows_.empty() ? nullptr : windows_.back().get();
        if (!view) return QApplication::activeWindow();
    } else if (!view || !isInert(*view)) {
        return focus;
    }
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if ((*it)->thread() == view->thread()) {
            QWidget* top = (*it)->topWidget();
            if (!top) return nullptr;
            QWidget* inside = top->focusWidget();
            return inside ? inside : top;
        }
    return focus;
}

void QtDisplay::processChanges() {
    for (;;) {
        std::deque<Change> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(pending_);
            scheduled_ = false;
        }
        if (batch.empty()) return;
        for (Change& change : batch) handle(change);
    }
}

std::vector<WindowView*> QtDisplay::windows() const {
    std::vector<WindowView*> out;
    for (const auto& w : windows_) out.push_back(w.get());
    return out;
}

WindowView* QtDisplay::window(WindowId id) const {
    for (const auto& w : windows_)
        if (w->id() == id) return w.get();
    return nullptr;
}

WindowView* QtDisplay::findWindow(std::string_view key) const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        const WindowSnapshot& s = (*it)->mirror();
        if ((*it)->property(0, PROP_Text) == key || s.name == key || s.procedure == key)
            return it->get();
    }
    return nullptr;
}

WindowView* QtDisplay::frame() const {
    for (const auto& w : windows_)
        if (w->isFrame()) return w.get();
    return nullptr;
}

WindowView* QtDisplay::windowOf(QWidget* widget) const {
    for (QWidget* at = widget; at; at = at->parentWidget()) {
        if (QVariant id = at->property(kWindowProperty); id.isValid())
            return window(id.value<qulonglong>());
        if (at->isWindow()) return nullptr;
    }
    return nullptr;
}

bool QtDisplay::isInert(const WindowView& view) const {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [&](const auto& w) { return w.get() == &view; });
    return it != windows_.end() && std::any_of(std::next(it), windows_.end(), [&](const auto& w) {
               return w->thread() == view.thread();
           });
}

bool QtDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (typeAhead_.take(watched, event)) return true;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    WindowView* view = widget ? windowOf(widget) : nullptr;
    if (!view || !isInert(*view) || view->reachableWhileCovered(watched)) return false;
    // Taken here, a key is no shortcut of the window either.
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    return true;
}

QWidget* QtDisplay::pendingRequest() const {
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
        if (QWidget* request = it->data(); request && request->isVisible()) return request;
    return nullptr;
}

void QtDisplay::showMessage(const QString& text) {
    if (WindowView* f = frame()) f->frame()->showMessage(text);
}

void QtDisplay::track(QWidget* request) {
    std::erase_if(requests_, [](const QPointer<QWidget>& r) { return r.isNull(); });
    requests_.emplace_back(request);
}

namespace {

// Requests stand over the window the user works in.
QWidget* requestParent(const QtDisplay& display) {
    if (QWidget* active = QApplication::activeWindow()) return active;
    WindowView* frame = display.frame();
    return frame ? frame->topWidget() : nullptr;
}

} // namespace

bool QtDisplay::userActivation(ui::WindowId id) {
    if (awaitedActivation_ && awaitedActivation_ != id) return false;
    awaitedActivation_ = 0;
    return true;
}

void QtDisplay::handle(Change& change) {
    std::visit(
        [this](auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, change::Beep>) {
                QApplication::beep();
            } else if constexpr (std::is_same_v<T, change::CursorChanged>) {
                // One override at a time: a new cursor replaces the one shown.
                while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
                if (!c.cursor.empty()) QApplication::setOverrideCursor(Qt::WaitCursor);
            } else if constexpr (std::is_same_v<T, change::WindowOpened>) {
                // A window sent again (resendWindows) is built afresh.
                std::erase_if(windows_, [&](const auto& w) { return w->id() == c.window.id; });
                if (!std::exchange(filtering_, true)) qApp->installEventFilter(this);
                windows_.push_back(std::make_unique<WindowView>(*this, std::move(c.window)));
                windows_.back()->show();
                windowShown(windows_.back()->id());
            } else if constexpr (std::is_same_v<T, change::WindowClosed>) {
                auto it = std::find_if(windows_.begin(), windows_.end(),
                                       [&](const auto& w) { return w->id() == c.window; });
                if (it == windows_.end()) return;
                if (awaitedActivation_ == c.window) awaitedActivation_ = 0;
                (*it)->closeFromModel();
                const int thread = (*it)->thread();
                const bool wasTop = std::none_of(std::next(it), windows_.end(), [&](const auto& w) {
                    return w->thread() == thread;
                });
                // Where the user was: a window closed behind the user's back leaves the user
                // where they are.
                QWidget* top = (*it)->topWidget();
                const bool userWasThere =
                    !QApplication::activeWindow() || (top && top->isActiveWindow());
                std::unique_ptr<WindowView> closing = std::move(*it);
                windows_.erase(it);
                // The window below it on its thread takes input again, and the user is back
                // in it, as in the owner of a closed dialog.
                if (wasTop && userWasThere && !closing->isFrame()) {
                    WindowView* below = nullptr;
                    for (auto& w : windows_)
                        if (w->thread() == thread) below = w.get();
                    closing.reset();
                    if (below) below->activate();
                    return;
                }
                // A frame's MDI children lose their widgets with the frame's: their views go
                // first, so a change still on its way for one of them finds no view.
                if (closing->isFrame()) {
                    std::vector<std::unique_ptr<WindowView>> children;
                    for (auto& w : windows_)
                        if (w->isMdiChild()) {
                            w->closeFromModel();
                            children.push_back(std::move(w));
                        }
                    std::erase(windows_, nullptr);
                    children.clear();
                }
            } else if constexpr (std::is_same_v<T, change::PropertyChanged>) {
                if (WindowView* w = window(c.window)) w->apply(c);
            } else if constexpr (std::is_same_v<T, change::ControlCreated>) {
                if (WindowView* w = window(c.window)) w->controlCreated(c.control);
            } else if constexpr (std::is_same_v<T, change::ControlDestroyed>) {
                if (WindowView* w = window(c.window)) w->controlDestroyed(c.control);
            } else if constexpr (std::is_same_v<T, change::RowsChanged>) {
                if (WindowView* w = window(c.window))
                    w->rowsChanged(c.control, std::move(c.rows), c.firstRow, c.rowTotal);
            } else if constexpr (std::is_same_v<T, change::FocusChanged>) {
                if (WindowView* w = window(c.window)) w->focusChanged(c.control, !c.range);
            } else if constexpr (std::is_same_v<T, change::MessageRequested>) {
                showMessageBox(c);
            } else if constexpr (std::is_same_v<T, change::FileDialogRequested>) {
                showFileDialog(c);
            } else if constexpr (std::is_same_v<T, change::PrinterSetupRequested>) {
                showPrinterSetup(c);
            } else if constexpr (std::is_same_v<T, change::ReportRequested>) {
                showReport(c);
            } else if constexpr (std::is_same_v<T, change::LinkRequested>) {
                QDesktopServices::openUrl(QUrl::fromUserInput(toQt(c.target)));
            } else if constexpr (std::is_same_v<T, change::HelpRequested>) {
                // No help viewer on this platform (README).
            } else {
                static_assert(std::is_same_v<T, change::PopupRequested>);
                showPopup(c);
            }
        },
        change);
}

void QtDisplay::showMessageBox(const change::MessageRequested& request) {
    RequestId id = request.id;
    QMessageBox* box = createMessageBox(request, requestParent(*this), [id](int button) {
        sendInput(input::AnswerMessage{id, button});
    });
    track(box);
    box->show();
}

void QtDisplay::showFileDialog(const change::FileDialogRequested& request) {
    RequestId id = request.id;
    QFileDialog* dialog = createFileDialog(
        request, requestParent(*this), nativeFileDialogs_, [id](std::optional<std::string> file) {
            sendInput(input::AnswerFileDialog{id, std::move(file)});
        });
    track(dialog);
    dialog->show();
}

void QtDisplay::showPrinterSetup(const change::PrinterSetupRequested& request) {
    RequestId id = request.id;
    PrinterSetupDialog* dialog =
        createPrinterSetup(toQt(rtl::clipped(request.title)), requestParent(*this), [id](bool ok) {
            sendInput(input::AnswerPrinterSetup{id, ok});
        });
    track(dialog);
    dialog->show();
}

void QtDisplay::showPopup(const change::PopupRequested& request) {
    RequestId id = request.id;
    auto* menu = new QMenu(requestParent(*this));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    int number = 0;
    auto answered = std::make_shared<bool>(false);
    for (const auto& choice : request.choices) {
        if (choice.separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(toQt(choice.text));
        action->setEnabled(!choice.disabled);
        int value = ++number;
        QObject::connect(action, &QAction::triggered, menu, [id, value, answered] {
            if (std::exchange(*answered, true)) return;
            sendInput(input::AnswerPopup{id, value});
        });
    }
    // The menu hides before its action triggers: "nothing chosen" waits for the next turn.
    QObject::connect(menu, &QMenu::aboutToHide, menu, [id, answered] {
        QMetaObject::invokeMethod(
            qApp,
            [id, answered] {
                if (std::exchange(*answered, true)) return;
                sendInput(input::AnswerPopup{id, 0});
            },
            Qt::QueuedConnection);
    });
    track(menu);
    menu->popup(QCursor::pos());
}

void QtDisplay::showReport(const change::ReportRequested& request) {
    RequestId id = request.id;
    auto answered = std::make_shared<bool>(false);
    auto answer = [id, answered](input::ReportOutcome outcome) {
        if (std::exchange(*answered, true)) return;
        sendInput(input::AnswerReport{id, outcome});
    };
    ReportDocument document{request.title, request.pages, request.pageWidth, request.pageHeight};
    switch (request.action) {
    case change::ReportAction::Pdf:
        // Nothing to ask: the program named the file.
        answer(writeReportPdf(document, toQt(request.file)) ? input::ReportOutcome::Written
                                                            : input::ReportOutcome::Cancelled);
        return;
    case change::ReportAction::Preview: {
        auto* preview = new ReportPreview(std::move(document), requestParent(*this),
                                          ReportPreview::PrintChoice::Answer);
        preview->setAttribute(Qt::WA_DeleteOnClose);
        preview->setWindowModality(Qt::ApplicationModal);
        QObject::connect(preview, &QDialog::finished, preview, [preview, answer](int) {
            answer(preview->printChosen() ? input::ReportOutcome::Printed
                                          : input::ReportOutcome::Cancelled);
        });
        track(preview);
        preview->show();
        return;
    }
    case change::ReportAction::Print: {
        QPrinter& printer = sharedPrinter();
        auto* dialog = new QPrintDialog(&printer, requestParent(*this));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::ApplicationModal);
        if (!request.title.empty()) dialog->setWindowTitle(toQt(request.title));
        QObject::connect(
            dialog, &QDialog::finished, dialog,
            [answer, document = std::move(document), &printer](int result) {
                bool printed = result == QDialog::Accepted && printReport(document, printer);
                answer(printed ? input::ReportOutcome::Printed : input::ReportOutcome::Cancelled);
            });
        track(dialog);
        dialog->show();
        return;
    }
    }
}

} // namespace vx::qt
