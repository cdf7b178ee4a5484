/*
 * Provides the Qt display fixture and the input helpers that the display tests share.
 * ensureApplication makes one QApplication on the offscreen platform. QtDisplayTest runs a program
 * in a session on its QtDisplay, and settle and waitFor turn a local event loop until the program
 * and the display are idle or a condition holds. Window, widget, tool-button and menu look-ups
 * record a test failure when nothing is found. Mouse, wheel and key input goes to the top-level
 * QWindow through QTest's window overloads or the window-system interface, and the list helpers
 * read a QTableView's selection and visual rectangles.
 */
#include "qttest.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "gui/qt/framewindow.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/runtimestate.h"

// The window system's wheel input, as a platform plug-in hands it to Qt (its header is not
// installed; the function is exported).
class QWindowSystemInterface {
public:
    // Declared with the exported function's exact signature, so the linker resolves systemWheel's
    // call to it; a different parameter type would give a different mangled name and the link
    // would fail.
    static bool handleWheelEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                 QPoint pixelDelta, QPoint angleDelta,
                                 Qt::KeyboardModifiers modifiers, Qt::ScrollPhase phase,
                                 Qt::MouseEventSource source);
};

namespace vx::qt::test {

void ensureApplication() {
    // Never destroyed: its destructor at exit runs after Qt's own globals are gone.
    static QApplication* app = nullptr;
    // The static pointer makes each later call return here, so every fixture shares the first
    // application.
    if (app) return;
    // The last argument 0 keeps any platform the caller's environment already names; offscreen is
    // only the default.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt expects a runtime folder that only its owner can use, so one is made under the temporary
    // folder when the environment has none.
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        QString dir = QDir::temp().filePath(QStringLiteral("vx-qt-tests"));
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv("XDG_RUNTIME_DIR", dir.toLocal8Bit().constData(), 1);
    }
    // Static, because QApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    // Otherwise the last window of a test closing would ask the application to quit, and that also
    // ends the event loops that waitFor turns.
    QApplication::setQuitOnLastWindowClosed(false);
    // The same font on every machine, so pixel and dialog-unit sizes that the tests measure do not
    // depend on the system's default font.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

QtDisplayTest::QtDisplayTest() {
    ensureApplication();
    display.setNativeFileDialogs(false);
}

QtDisplayTest::~QtDisplayTest() {
    // The session ends first; processing the display's changes afterwards applies what its end
    // left behind before the display itself is destroyed.
    stop();
    display.processChanges();
}

void QtDisplayTest::start(std::function<void()> main) {
    // emplace destroys any earlier session before it makes the new one, so one test can start a
    // program again after the first one ended.
    session.emplace(&display);
    session->start(std::move(main));
    // Settling here means that a test sees the program's first windows, or its first pending
    // request, as soon as start returns.
    settle();
}

void QtDisplayTest::stop() {
    if (!session) return;
    session.reset();
    display.processChanges();
}

// A 1 ms tick re-checks `done`, and a single-shot 10 s timer ends the loop and marks the wait as
// timed out, so the result is false only at the limit.
bool QtDisplayTest::waitFor(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    // A condition that already holds returns without turning the loop at all.
    if (done()) return true;
    tick.start();
    limit.start(10000);
    loop.exec();
    return !timedOut;
}

void QtDisplayTest::settle() {
    // Counts consecutive idle checks; any busy check sets it back to 0.
    int quiet = 0;
    bool ok = waitFor([&] {
        bool idle = !display.hasPendingChanges() &&
                    ui::Runtime::instance().waitIdle(std::chrono::milliseconds(0));
        // For example, the checks idle, idle, busy, idle, idle, idle return only at the sixth,
        // because the busy one restarts the count.
        quiet = idle ? quiet + 1 : 0;
        return quiet >= 3; // idle over several turns of the loop: nothing more is coming
    });
    EXPECT_TRUE(ok) << "the program and the display did not settle";
}

QWidget* QtDisplayTest::toolButton(WindowView* view, std::string_view equate) {
    // A null view or a control without an action gives a failure, not a crash; widgetForAction is
    // null on every toolbar that does not hold the action.
    QAction* action = view ? view->action(view->control(equate)) : nullptr;
    if (action)
        for (QToolBar* bar : view->topWidget()->findChildren<QToolBar*>())
            if (QWidget* button = bar->widgetForAction(action)) return button;
    ADD_FAILURE() << "no tool button " << equate;
    return nullptr;
}

QString QtDisplayTest::answerMessageBox() {
    // The text is read before Return is sent, because Return answers the box and closes it.
    auto* box = qobject_cast<QMessageBox*>(display.pendingRequest());
    if (!box) return {};
    QString text = box->text();
    systemKey(Qt::Key_Return);
    settle();
    return text;
}

WindowView* QtDisplayTest::window(std::string_view key) {
    WindowView* view = display.findWindow(key);
    // A non-fatal failure: the null result still goes back, so the caller can ASSERT on it.
    EXPECT_NE(view, nullptr) << "no window " << key;
    return view;
}

void QtDisplayTest::chooseFrameMenu(WindowView* frame, const QString& menu, const QString& item) {
    QMenuBar* bar = frame->frame()->menuBar();
    for (QAction* title : bar->actions()) {
        if (title->text() != menu || !title->menu()) continue;
        systemClick(bar, bar->actionGeometry(title).center());
        // The popup opens through the event loop, so the click alone does not show it. An ASSERT
        // in a helper returns only from this function.
        ASSERT_TRUE(waitFor([&] { return title->menu()->isVisible(); })) << "menu opened";
        for (QAction* entry : title->menu()->actions())
            if (entry->text() == item) {
                systemClick(title->menu(), title->menu()->actionGeometry(entry).center());
                settle();
                return;
            }
    }
    // Reached when no menu has that title or its menu holds no such item.
    ADD_FAILURE() << "no menu item " << item.toStdString();
}

QWidget* QtDisplayTest::widget(WindowView* view, std::string_view control) {
    if (!view) return nullptr;
    int number = view->control(control);
    // Control number 0 stands for no control here, so it never gives a widget.
    QWidget* w = number ? view->widget(number) : nullptr;
    EXPECT_NE(w, nullptr) << "no widget for " << control;
    return w;
}

namespace {

// The top-level window that holds `target`, and `at` in its coordinates.
std::pair<QWindow*, QPoint> windowPoint(QWidget* target, std::optional<QPoint> at) {
    QWidget* top = target->window();
    QWindow* handle = top->windowHandle();
    // windowHandle is null until the top-level widget has a native window.
    EXPECT_NE(handle, nullptr) << "the widget's window is not shown";
    // The point is mapped from `target` to the top-level widget, whose coordinates are those of
    // its QWindow.
    return {handle, target->mapTo(top, at.value_or(target->rect().center()))};
}

} // namespace

void systemClick(QWidget* target, std::optional<QPoint> at, Qt::MouseButton button,
                 Qt::KeyboardModifiers modifiers) {
    auto [handle, point] = windowPoint(target, at);
    if (handle) QTest::mouseClick(handle, button, modifiers, point);
}

void systemDoubleClick(QWidget* target, std::optional<QPoint> at) {
    auto [handle, point] = windowPoint(target, at);
    if (!handle) return;
    // The click comes first, then the double click, at the same window point.
    QTest::mouseClick(handle, Qt::LeftButton, {}, point);
    QTest::mouseDClick(handle, Qt::LeftButton, {}, point);
}

void systemDrag(QWidget* target, QPoint from, QPoint to) {
    auto [handle, start] = windowPoint(target, from);
    if (!handle) return;
    QPoint end = windowPoint(target, to).second;
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    constexpr int steps = 8;
    // Eight intermediate moves; for example, from y 10 to y 90 the pointer passes 20, 30 and so on
    // to 90, with integer division on each coordinate.
    for (int i = 1; i <= steps; ++i) QTest::mouseMove(handle, start + (end - start) * i / steps);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, end);
}

void systemWheel(QWidget* target, int notches, std::optional<QPoint> at) {
    auto [handle, point] = windowPoint(target, at);
    if (!handle) return;
    // A notch of a wheel mouse is 120 eighths of a degree.
    const QPoint notch(0, notches > 0 ? 120 : -120);
    for (int i = 0; i < std::abs(notches); ++i) {
        QWindowSystemInterface::handleWheelEvent(handle, point, handle->mapToGlobal(point), {},
                                                 notch, {}, Qt::NoScrollPhase,
                                                 Qt::MouseEventNotSynthesized);
        // Processing after each event delivers the notches one by one, as separate turns of a
        // wheel would be.
        QCoreApplication::processEvents();
    }
}

QRect scrollThumb(QScrollBar* bar) {
    // The option is filled from the bar's own state, so the style computes the slider rectangle
    // the same way it paints it.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        bar);
}

void dragThumb(QScrollBar* bar, double fraction) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarGroove, bar);
    const QRect thumb = scrollThumb(bar);
    // Where the thumb's centre stands when its top is at `fraction` of the room it moves in.
    const int room = groove.height() - thumb.height();
    // For example, with a groove 200 pixels high at 0 and a thumb 40 high, room is 160, and
    // fraction 0.5 gives 0 + 80 + 20 = 100.
    int y = groove.top() + static_cast<int>(fraction * room) + thumb.height() / 2;
    // To an end the hand goes past it, as it does on a real bar.
    if (fraction <= 0) y = 0;
    if (fraction >= 1) y = bar->height() - 1;
    systemDrag(bar, thumb.center(), QPoint(thumb.center().x(), y));
}

QWindow* focusWindow() {
    return QGuiApplication::focusWindow();
}

bool systemKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWindow* window = focusWindow();
    if (!window) return false;
    // The key goes to whichever window holds the focus, not to a chosen widget.
    QTest::keyClick(window, key, modifiers);
    return true;
}

bool systemType(const QString& text) {
    for (QChar c : text) {
        // Looked up for each character, because a character may open or close a window, as when
        // text is typed while a filter window opens.
        QWindow* window = focusWindow();
        if (!window) return false;
        // Printable ASCII carries its key code as a keyboard gives it (Qt's codes are the
        // upper-case characters), with Shift for a capital or a shifted sign of the US
        // keyboard; anything else its text alone, as an input method would.
        const bool ascii = c.unicode() >= 0x20 && c.unicode() < 0x7f;
        // For example, 'a' sends 'A' with no modifier, 'A' sends 'A' with Shift, and a non-ASCII
        // letter sends code 0 with its text.
        const int code = ascii ? c.toUpper().unicode() : 0;
        Qt::KeyboardModifiers modifiers;
        if (ascii && (c.isUpper() || (ui::characterKey(char(c.unicode())) & ui::ShiftKey)))
            modifiers = Qt::ShiftModifier;
        qt_handleKeyEvent(window, QEvent::KeyPress, code, modifiers, QString(c));
        qt_handleKeyEvent(window, QEvent::KeyRelease, code, modifiers, QString(c));
        QCoreApplication::processEvents();
    }
    return true;
}

int highlightedRow(const QTableView* list) {
    // selectedRows lists only rows whose every column is selected; the first in that list is
    // taken.
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.front().row();
}

QString highlightedText(const QTableView* list, int column) {
    const int row = highlightedRow(list);
    return row < 0 ? QString() : list->model()->index(row, column).data().toString().trimmed();
}

bool rowInView(const QTableView* list, int row) {
    if (row < 0) return false;
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    // visualRect is invalid for an index the view cannot place; a row is whole only when its top
    // and bottom both lie within the viewport's height.
    return cell.isValid() && cell.top() >= 0 && cell.bottom() <= list->viewport()->height();
}

int topRow(const QTableView* list) {
    // rowAt gives -1 when no row lies at the viewport's first pixel line, as in an empty list.
    return list->rowAt(0);
}

int lastWholeRow(const QTableView* list) {
    // For example, in a viewport 100 pixels high with rows 30 high, row 3 spans 90–119, so it is
    // not whole and row 2 is returned.
    int row = list->rowAt(list->viewport()->height() - 1);
    // Nothing at the last pixel line means the rows end above it, so the model's last row is
    // taken.
    if (row < 0) row = list->model()->rowCount() - 1;
    return rowInView(list, row) ? row : row - 1;
}

QString cellText(const QTableView* list, int row, int column) {
    return list->model()->index(row, column).data().toString().trimmed();
}

QAction* frameMenuItem(WindowView* frame, const QString& text, const QString& menu) {
    for (QAction* a : frame->frame()->menuBar()->actions())
        if (a->menu() && (menu.isEmpty() || a->text() == menu))
            for (QAction* item : a->menu()->actions())
                if (item->text() == text) return item;
    return nullptr;
}

QString screenshotPath(const QString& name) {
    QDir dir(QStringLiteral(VX_SCREENSHOT_DIR));
    // mkpath on "." creates the folder itself when it is missing.
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

} // namespace vx::qt::test

// Fontconfig keeps a cache for the life of the process, which LeakSanitizer (under
// VX_SANITIZE) would report as a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer calls this function for its suppression rules, one rule on each line.
    return "leak:libfontconfig.so\n";
}
