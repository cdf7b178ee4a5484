// The control property editor over a modal form of the translated sample, driven as a user
// drives it: clicks and keys through the window system, which honours modality and focus.
// The editor runs on the form's thread and takes the input above it; the frame and the form
// take none while it is open; closing it gives the form back. It opens wholly on the screen.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>

#include "gui/qt/framewindow.h"
#include "translated_sample_on_qt.h"

namespace vx::qt {
namespace {

using namespace vx::ui;

class ModalEditorTest : public test::TranslatedSampleOnQt {
protected:
    void click(QWidget* target, std::optional<QPoint> at = {}) {
        ASSERT_NE(target, nullptr);
        test::systemClick(target, at);
        settle();
    }
    int count(std::string_view procedure) {
        int n = 0;
        for (WindowView* w : display.windows()) n += w->mirror().procedure == procedure;
        return n;
    }
    bool hasFocus(WindowView* view) {
        return view && test::focusWindow() == view->topWidget()->window()->windowHandle();
    }
};

TEST_F(ModalEditorTest, F2OverTheModalFormOpensAnEditorThatTakesInputAndGivesTheFormBack) {
    // Deutsch, the browse from the toolbar, its first row, Change.
    WindowView* frame = chooseGerman();
    ASSERT_NE(frame, nullptr);
    QWidget* browseButton = nullptr;
    for (QAction* a : frame->frame()->toolBar()->actions())
        if (a->text() == QStringLiteral("Bl\u00e4ttern"))
            browseButton = frame->frame()->toolBar()->widgetForAction(a);
    click(browseButton);
    ASSERT_EQ(count("BrowseItems"), 1);
    WindowView* browse = window("BrowseItems");
    auto* list = qobject_cast<QTableView*>(widget(browse, "?LIST"));
    ASSERT_NE(list, nullptr);
    click(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
    click(widget(browse, "?CHANGE"));
    WindowView* form = window("ChangeItem");
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(waitFor([&] { return hasFocus(form); }));

    // F2 on the form.
    ASSERT_TRUE(test::systemKey(Qt::Key_F2));
    settle();
    WindowView* editor = window("VXCTLEDITCT");
    ASSERT_NE(editor, nullptr);
    // On the screen: wholly where it fits (the test's screen is narrower than the editor),
    // its title bar and left edge always.
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed = editor->topWidget()->frameGeometry();
    EXPECT_TRUE(desk.contains(placed) ||
                (placed.width() > desk.width() && placed.left() == desk.left() &&
                 desk.contains(placed.topLeft())))
        << "the editor opens at " << editor->topWidget()->x() << "," << editor->topWidget()->y()
        << ", " << editor->topWidget()->frameGeometry().width() << "x"
        << editor->topWidget()->frameGeometry().height() << " on " << desk.width() << "x"
        << desk.height();
    ASSERT_TRUE(waitFor([&] { return hasFocus(editor); })) << "the editor has the keyboard";

    // Neither the frame nor the form takes input while the editor is open.
    click(browseButton);
    EXPECT_EQ(count("BrowseItems"), 1) << "the frame's toolbar opened a second browse";
    click(widget(form, "Abbrechen"));
    EXPECT_EQ(count("ChangeItem"), 1) << "the form took a click under the editor";

    // The editor does: a value edited in place with the keyboard.
    auto* rows = qobject_cast<QTableView*>(widget(editor, "?List"));
    ASSERT_NE(rows, nullptr);
    int nameRow = -1;
    for (int r = 0; r < rows->model()->rowCount(); ++r)
        if (rows->model()->data(rows->model()->index(r, 0)).toString() ==
            QStringLiteral("?NAMEPROMPT"))
            nameRow = r;
    ASSERT_GE(nameRow, 0);
    test::systemDoubleClick(rows->viewport(),
                            rows->visualRect(rows->model()->index(nameRow, 3)).center());
    settle();
    auto* edit = qobject_cast<QLineEdit*>(widget(editor, "?EditText"));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible()) << "the double click opened the edit";
    test::systemKey(Qt::Key_A, Qt::ControlModifier);
    test::systemType(QStringLiteral("&Artikel:"));
    test::systemKey(Qt::Key_Return);
    settle();
    click(widget(editor, "?SaveChanges"));
    EXPECT_EQ(display.findWindow("VXCTLEDITCT"), nullptr);
    EXPECT_EQ(form->property(form->control("?NAMEPROMPT"), PROP_Text), "&Artikel:");

    // The form is given back: it has the keyboard and takes clicks again.
    ASSERT_TRUE(waitFor([&] { return hasFocus(form); })) << "the form has the keyboard again";
    click(widget(form, "Abbrechen"));
    EXPECT_EQ(count("ChangeItem"), 0);
}

} // namespace
} // namespace vx::qt
