// Shared set-up of the Qt display tests: one QApplication on the offscreen platform, a
// program run with the Qt display, and waiting until the program and the display are idle.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTableView>
#include <QWindow>
#include <functional>
#include <optional>

#include "gui/qt/qtdisplay.h"
#include "gui/qt/windowview.h"
#include "platform/ui/runtime.h"

class QScrollBar;

namespace vx::qt::test {

// Creates the application once, on the main thread (the tests' thread).
void ensureApplication();

class QtDisplayTest : public ::testing::Test {
protected:
    QtDisplayTest();
    ~QtDisplayTest() override;

    // Runs `main` as platform thread 1 with the Qt display, then settles.
    void start(std::function<void()> main);
    // Turns the event loop until every platform thread waits with nothing to do and every
    // change record has reached the widgets.
    void settle();
    // Turns the event loop until `done` holds (false after 10 s).
    bool waitFor(const std::function<bool()>& done);
    // Ends the program's threads (the frame's close).
    void stop();

    WindowView* window(std::string_view key);
    // The item `item` of the frame's menu `menu`, chosen with the mouse through the menu bar
    // (a test failure when there is none).
    void chooseFrameMenu(WindowView* frame, const QString& menu, const QString& item);
    QWidget* widget(WindowView* view, std::string_view control);
    // The tool button that shows a toolbar control of `view` (a failure when there is none).
    QWidget* toolButton(WindowView* view, std::string_view equate);
    // The open message box's text, answered with Enter; empty when none is open.
    QString answerMessageBox();

    QtDisplay display;
    std::optional<ui::Session> session;
};

// Input as the window system delivers it: through Qt's window-system interface, the path a
// real mouse and keyboard take. A window that a modal one blocks takes none of it, and keys
// go to the window that has the focus, so a test meets modality and focus as a user does.
// Posting events straight to a widget (QTest's widget overloads) bypasses both.
//
// A click at `at` in `target`'s coordinates (its centre when not given), delivered to the
// top-level window that holds it.
void systemClick(QWidget* target, std::optional<QPoint> at = {},
                 Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
void systemDoubleClick(QWidget* target, std::optional<QPoint> at = {});
// Press at `from`, move to `to`, release there, all in `target`'s coordinates.
void systemDrag(QWidget* target, QPoint from, QPoint to);
// Turns of the mouse wheel over `at` in `target` (its centre when not given), one notch each:
// positive away from the user (up), negative towards (down).
void systemWheel(QWidget* target, int notches, std::optional<QPoint> at = {});
// The thumb of a scroll bar, in the bar's coordinates.
QRect scrollThumb(QScrollBar* bar);
// The thumb dragged with the mouse to `fraction` of the bar's groove (0 the top, 1 the
// bottom).
void dragThumb(QScrollBar* bar, double fraction);
// A key pressed and released in the focus window; false when no window has the focus.
bool systemKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// Each character typed as a key of its own into the focus window (any text, not only ASCII).
bool systemType(const QString& text);
// The window that has the keyboard focus, as the window system sees it.
QWindow* focusWindow();

// The highlighted row of a list (from 0), -1 for none; the text of its cell in `column`
// without surrounding blanks; whether row `row` is shown whole in the list's viewport.
int highlightedRow(const QTableView* list);
QString highlightedText(const QTableView* list, int column = 0);
bool rowInView(const QTableView* list, int row);
// The rows a list shows at its top and the last it shows whole (from 0), and the text of a
// row's cell in `column` without surrounding blanks (empty while the row's page has not come).
int topRow(const QTableView* list);
int lastWholeRow(const QTableView* list);
QString cellText(const QTableView* list, int row, int column = 0);

// The item `text` of a frame's menu bar, in the menu `menu` when one is named, else in any;
// null when there is none.
QAction* frameMenuItem(WindowView* frame, const QString& text, const QString& menu = {});

// Where screenshots go (the build folder).
QString screenshotPath(const QString& name);

} // namespace vx::qt::test
