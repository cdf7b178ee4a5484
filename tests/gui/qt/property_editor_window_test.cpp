// The control property editor's window as a user of the translated sample meets it on the Qt
// display: its status bar, its size, its toolbar with the filter on, the in-place edit over
// the list, a changed row's colours and the Exit question. Input goes through the window
// system.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <cmath>
#include <cstdlib>

#include "gui/qt/dialogunits.h"
#include "gui/qt/framewindow.h"
#include "gui/qt/statusbar.h"
#include "translated_sample_on_qt.h"

namespace vx::qt {
namespace {

using namespace vx::ui;
using test::systemClick;
using test::systemDoubleClick;
using test::systemKey;
using test::systemType;

class PropertyEditorWindowTest : public test::TranslatedSampleOnQt {
protected:
    QRect cell(QTableView* list, int row, int column) {
        return list->visualRect(list->model()->index(row, column));
    }
    // German chosen, the browse opened from the toolbar, F2 on it: the editor.
    WindowView* openEditor() {
        WindowView* chooser = window("VXINITPICCT");
        if (!chooser) return nullptr;
        auto* languages = qobject_cast<QTableView*>(widget(chooser, "?List"));
        systemDoubleClick(languages->viewport(), cell(languages, 1, 0).center());
        settle();
        WindowView* frame = window("Beispielprogramm");
        if (!frame) return nullptr;
        frame->frame()->resize(900, 600);
        settle();
        for (QAction* a : frame->frame()->toolBar()->actions())
            if (a->text() == QStringLiteral("Bl\u00e4ttern"))
                systemClick(frame->frame()->toolBar()->widgetForAction(a));
        settle();
        WindowView* browse = window("BrowseItems");
        if (!browse) return nullptr;
        auto* items = qobject_cast<QTableView*>(widget(browse, "?LIST"));
        systemClick(items->viewport(), cell(items, 1, 0).center());
        settle();
        systemKey(Qt::Key_F2);
        settle();
        return window("VXCTLEDITCT");
    }
    QTableView* rowsOf(WindowView* editor) {
        return qobject_cast<QTableView*>(widget(editor, "?List"));
    }
    // The filter button, then `text` typed as the filter window opens, and Return.
    void typeFilter(WindowView* editor, const QString& text) {
        systemClick(widget(editor, "?Filter"));
        settle();
        ASSERT_NE(display.findWindow("Filter"), nullptr);
        systemType(text);
        systemKey(Qt::Key_Return);
        settle();
    }
    int rowNamed(QTableView* rows, const QString& name) {
        for (int r = 0; r < rows->model()->rowCount(); ++r)
            if (rows->model()->data(rows->model()->index(r, 0)).toString() == name) return r;
        return -1;
    }
};

TEST_F(PropertyEditorWindowTest, TheStatusBarShowsLanguageSourceAndRowCount) {
    WindowView* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    auto* bar = editor->topWidget()->findChild<StatusBar*>();
    ASSERT_NE(bar, nullptr) << "the editor declares three status zones";
    EXPECT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->zoneCount(), 3);
    EXPECT_EQ(bar->zone(1)->text(), QStringLiteral("ger"));
    QTableView* rows = rowsOf(editor);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(bar->zone(3)->text(), QString::number(rows->model()->rowCount()));

    // Zone 2: the source text of the row the user selects.
    const int prompt = rowNamed(rows, QStringLiteral("?CHANGE"));
    ASSERT_GE(prompt, 0);
    systemClick(rows->viewport(), cell(rows, prompt, 0).center());
    settle();
    EXPECT_EQ(bar->zone(2)->text(), QStringLiteral("&Change"));
    EXPECT_TRUE(editor->topWidget()->grab().save(test::screenshotPath("editor-status.png")));
    systemClick(widget(editor, "?Exit"));
    settle();
    EXPECT_EQ(display.findWindow("VXCTLEDITCT"), nullptr);
}

TEST_F(PropertyEditorWindowTest, TheWindowShowsItsPartsAsDesigned) {
    WindowView* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QTableView* rows = rowsOf(editor);
    ASSERT_NE(rows, nullptr);

    // About its designed width (396 dialog units), and its list takes that width.
    DialogUnits du(editor->body()->font());
    const int designed = du.toPixelsX(396);
    EXPECT_LE(editor->topWidget()->width(), designed + du.toPixelsX(12));
    EXPECT_GE(rows->width(), designed * 9 / 10);

    // A value edited in place stands inside the list.
    const int prompt = rowNamed(rows, QStringLiteral("?CHANGE"));
    ASSERT_GE(prompt, 0);
    systemDoubleClick(rows->viewport(), cell(rows, prompt, 3).center());
    settle();
    auto* edit = qobject_cast<QLineEdit*>(widget(editor, "?EditText"));
    ASSERT_TRUE(edit && edit->isVisible());
    const QRect inList(rows->viewport()->mapFromGlobal(edit->mapToGlobal(QPoint(0, 0))),
                       edit->size());
    EXPECT_TRUE(rows->viewport()->rect().contains(inList))
        << "edit at " << inList.x() << "," << inList.y() << " " << inList.width() << "x"
        << inList.height();

    // Changed, and still selected: the value cell keeps the green of a changed row.
    systemKey(Qt::Key_A, Qt::ControlModifier);
    systemType(QStringLiteral("&Artikel:"));
    systemKey(Qt::Key_Return);
    settle();
    ASSERT_EQ(rows->currentIndex().row(), prompt);
    const QRect value = cell(rows, prompt, 3).intersected(rows->viewport()->rect());
    const QImage shown = rows->viewport()->grab().toImage();
    // The style shades a highlight a little: green (008000h) within a few steps.
    const QColor fill = shown.pixelColor(value.right() - 4, value.center().y());
    EXPECT_TRUE(fill.red() < 24 && fill.blue() < 48 && std::abs(fill.green() - 128) < 16)
        << fill.name().toStdString();

    // With the filter on, the toolbar still shows every choice.
    systemClick(widget(editor, "?Filter"));
    settle();
    WindowView* filter = window("Filter");
    ASSERT_NE(filter, nullptr);
    systemClick(widget(filter, "?Filter"));
    systemType(QStringLiteral("a"));
    settle();
    systemClick(widget(filter, "?OK"));
    settle();
    QWidget* changed = widget(editor, "Changed");
    ASSERT_NE(changed, nullptr);
    auto* toolBar = qobject_cast<QToolBar*>(changed->parentWidget());
    ASSERT_NE(toolBar, nullptr);
    EXPECT_TRUE(changed->isVisible()) << "hidden behind the toolbar's overflow";
    EXPECT_TRUE(
        toolBar->rect().contains(QRect(changed->mapTo(toolBar, QPoint()), changed->size())));
    EXPECT_LE(editor->topWidget()->width(), designed + du.toPixelsX(12));
    EXPECT_TRUE(editor->topWidget()->grab().save(test::screenshotPath("editor-filter-on.png")));

    // Exit with a change asks with an icon.
    systemClick(widget(editor, "?Exit"));
    ASSERT_TRUE(waitFor([&] { return qobject_cast<QMessageBox*>(display.pendingRequest()); }));
    auto* question = qobject_cast<QMessageBox*>(display.pendingRequest());
    EXPECT_FALSE(question->iconPixmap().isNull());
    // Clicked after the look-up: the click closes the box and deletes its buttons.
    QAbstractButton* no = nullptr;
    for (QAbstractButton* b : question->buttons())
        if (b->text().contains(QStringLiteral("No")) || b->text().contains(QStringLiteral("Nein")))
            no = b;
    ASSERT_NE(no, nullptr);
    systemClick(no);
    settle();
    EXPECT_EQ(display.findWindow("VXCTLEDITCT"), nullptr);
}

// The filter window takes what is typed as it opens, and Return confirms it.
TEST_F(PropertyEditorWindowTest, TheFilterTypedAsItsWindowOpensIsConfirmedByReturn) {
    WindowView* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QTableView* rows = rowsOf(editor);
    ASSERT_NE(rows, nullptr);
    const int all = rows->model()->rowCount();
    ASSERT_NO_FATAL_FAILURE(typeFilter(editor, QStringLiteral("change")));
    EXPECT_EQ(display.findWindow("Filter"), nullptr);
    const int shown = rows->model()->rowCount();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, all);
    for (int r = 0; r < shown; ++r) {
        QString row;
        for (int c = 0; c < rows->model()->columnCount(); ++c)
            row += rows->model()->index(r, c).data().toString();
        EXPECT_TRUE(row.contains(QStringLiteral("change"), Qt::CaseInsensitive))
            << row.toStdString();
    }
    systemClick(widget(editor, "?Exit"));
    settle();
}

// The text filter on and off again: the editor keeps its size, its status bar stays under
// its buttons, and the filter button says whether the filter is on.
TEST_F(PropertyEditorWindowTest, TheFilterKeepsTheEditorsSizeAndItsButtonSaysWhetherItIsOn) {
    WindowView* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QWidget* top = editor->topWidget();
    const QSize opened = top->size();
    auto* bar = top->findChild<StatusBar*>();
    ASSERT_NE(bar, nullptr);
    auto buttonText = [&] {
        auto* button = qobject_cast<QAbstractButton*>(widget(editor, "?Filter"));
        return button ? button->text().remove(QLatin1Char('&')) : QString();
    };
    auto expectWhole = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(top->size(), opened);
        for (const char* name : {"?Lookup", "?SaveChanges", "?Exit"}) {
            QWidget* button = widget(editor, name);
            ASSERT_NE(button, nullptr);
            EXPECT_LE(button->mapTo(top, QPoint(0, button->height())).y(),
                      bar->mapTo(top, QPoint()).y())
                << name << " stays clear of the status bar";
        }
    };
    expectWhole("as opened");
    EXPECT_EQ(buttonText(), QStringLiteral("Filter off"));

    ASSERT_NO_FATAL_FAILURE(typeFilter(editor, QStringLiteral("change")));
    ASSERT_EQ(display.findWindow("Filter"), nullptr);
    EXPECT_TRUE(top->grab().save(test::screenshotPath("editor-filter-applied.png")));
    expectWhole("with the filter on");
    EXPECT_EQ(buttonText(), QStringLiteral("Filter on"));

    // Pressed again, the filter goes off at once.
    systemClick(widget(editor, "?Filter"));
    settle();
    EXPECT_EQ(display.findWindow("Filter"), nullptr);
    expectWhole("with the filter off again");
    EXPECT_EQ(buttonText(), QStringLiteral("Filter off"));
    systemClick(widget(editor, "?Exit"));
    settle();
}

} // namespace
} // namespace vx::qt
