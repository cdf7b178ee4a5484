// The sample program as a translated application on the Qt display: the locale chooser at
// start, the frame, a browse and a form in German, the control property editor on the form
// (F2), a value changed there and shown in the form at once; screenshots of each.
#include <QAbstractButton>
#include <QMdiArea>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "gui/qt/framewindow.h"
#include "translated_sample_on_qt.h"

namespace vx::qt {
namespace {

using namespace vx::ui;

class TranslatedSampleTest : public test::TranslatedSampleOnQt {
protected:
    void click(WindowView* view, std::string_view control) {
        auto* button = qobject_cast<QAbstractButton*>(widget(view, control));
        ASSERT_NE(button, nullptr) << control;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    void clickCell(QTableView* list, int row, int column, bool twice = false) {
        QRect cell = list->visualRect(list->model()->index(row, column));
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        else
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        settle();
    }
};

TEST_F(TranslatedSampleTest, ChooserThenGermanWindowsAndTheEditorOnTheForm) {
    WindowView* chooser = window("VXINITPICCT");
    ASSERT_NE(chooser, nullptr);
    auto* languages = qobject_cast<QTableView*>(widget(chooser, "?List"));
    ASSERT_NE(languages, nullptr);
    ASSERT_EQ(languages->model()->rowCount(), 3);
    EXPECT_TRUE(chooser->topWidget()->grab().save(test::screenshotPath("xl-chooser.png")));
    clickCell(languages, 1, 0, true); // Deutsch

    WindowView* frame = window("Beispielprogramm");
    ASSERT_NE(frame, nullptr) << "the frame's title in German";
    frame->frame()->resize(760, 480);
    settle();
    // The toolbar's button opens the browse.
    WindowView* browse = nullptr;
    for (QAction* a : frame->frame()->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Bl\u00e4ttern") && !browse) {
            a->trigger();
            settle();
            browse = window("BrowseItems");
        }
    ASSERT_NE(browse, nullptr);
    auto* list = qobject_cast<QTableView*>(widget(browse, "?LIST"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Bezeichnung"));
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Menge"));
    EXPECT_TRUE(frame->frame()->grab().save(test::screenshotPath("xl-frame-browse.png")));

    clickCell(list, 1, 0);
    click(browse, "?CHANGE");
    WindowView* form = window("ChangeItem");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->property(0, PROP_Text), "Artikel \xE4ndern");
    EXPECT_TRUE(form->topWidget()->grab().save(test::screenshotPath("xl-form.png")));

    // F2 on the form: the property editor over the form's controls.
    QTest::keyClick(form->topWidget(), Qt::Key_F2);
    settle();
    WindowView* editor = window("VXCTLEDITCT");
    ASSERT_NE(editor, nullptr);
    editor->topWidget()->resize(900, 520);
    settle();
    auto* rows = qobject_cast<QTableView*>(widget(editor, "?List"));
    ASSERT_NE(rows, nullptr);
    EXPECT_GT(rows->model()->rowCount(), 5);
    EXPECT_TRUE(editor->topWidget()->grab().save(test::screenshotPath("xl-editor.png")));
    // The first row's value edited in place and saved: the form shows it at once.
    int nameRow = -1;
    for (int r = 0; r < rows->model()->rowCount(); ++r)
        if (rows->model()->data(rows->model()->index(r, 0)).toString() ==
            QStringLiteral("?NAMEPROMPT"))
            nameRow = r;
    ASSERT_GE(nameRow, 0);
    clickCell(rows, nameRow, 3, true);
    QWidget* editText = widget(editor, "?EditText");
    ASSERT_NE(editText, nullptr);
    ASSERT_TRUE(editText->isVisible());
    EXPECT_TRUE(editor->topWidget()->grab().save(test::screenshotPath("xl-editor-editing.png")));
    QTest::keyClick(editText, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editText, "&Artikel:");
    QTest::keyClick(editText, Qt::Key_Return);
    settle();
    click(editor, "?SaveChanges");
    EXPECT_EQ(display.findWindow("VXCTLEDITCT"), nullptr);
    auto* prompt = widget(form, "?NAMEPROMPT");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(form->property(form->control("?NAMEPROMPT"), PROP_Text), "&Artikel:");
    EXPECT_TRUE(form->topWidget()->grab().save(test::screenshotPath("xl-form-edited.png")));
    click(form, "Abbrechen");
}

// A text the program puts into its frame once the frame is open, the status text of
// "&Statistics", is translated as the frame's own texts are; the count after it is data.
TEST_F(TranslatedSampleTest, AStatusTextSetLaterIsTranslatedWithTheCountAfterIt) {
    WindowView* frame = chooseGerman();
    ASSERT_NE(frame, nullptr);
    QAction* statistics = test::frameMenuItem(frame, QStringLiteral("&Statistik"));
    ASSERT_NE(statistics, nullptr);
    statistics->trigger();
    settle();
    EXPECT_EQ(frame->frame()->statusText(1), QStringLiteral("\u00c4nderungen: 0"));
}

// English, the language the program is written in: the control file then holds the design's
// own values as the source language's defaults, written when a window first opens. They are
// no translation of the window's pictures, so a browse shows its dates in the locale's form
// when it opens again as when it first opened.
TEST_F(TranslatedSampleTest, InTheSourceLanguageAWindowShowsItsPicturesAlikeEveryTimeItOpens) {
    WindowView* frame = choose(0, "Sample Frame");
    ASSERT_NE(frame, nullptr);
    QAction* browseItems = test::frameMenuItem(frame, QStringLiteral("&Browse"));
    ASSERT_NE(browseItems, nullptr);
    QStringList delivered;
    for (int time = 0; time < 2; ++time) {
        browseItems->trigger();
        settle();
        WindowView* browse = window("BrowseItems");
        ASSERT_NE(browse, nullptr);
        auto* list = qobject_cast<QTableView*>(widget(browse, "?LIST"));
        ASSERT_NE(list, nullptr);
        delivered << list->model()->data(list->model()->index(0, 3)).toString();
        click(browse, "?CLOSE");
        ASSERT_EQ(display.findWindow("BrowseItems"), nullptr);
    }
    EXPECT_EQ(delivered, (QStringList{"3/14/2024", "3/14/2024"})) << "the en-US short date";
}

// The editor as the user drives it with the keyboard and the mouse: Down in an in-place edit
// takes the value and edits the row below at once; Escape with a change asks first.
TEST_F(TranslatedSampleTest, TheEditorTakesKeysAsTheUserGivesThem) {
    WindowView* frame = chooseGerman();
    ASSERT_NE(frame, nullptr);
    QToolButton* browseButton = nullptr;
    for (QToolButton* b : frame->frame()->findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("Bl\u00e4ttern")) browseButton = b;
    ASSERT_NE(browseButton, nullptr);
    test::systemClick(browseButton);
    settle();
    WindowView* browse = window("BrowseItems");
    ASSERT_NE(browse, nullptr);
    auto* items = qobject_cast<QTableView*>(widget(browse, "?LIST"));
    ASSERT_NE(items, nullptr);
    test::systemClick(items->viewport(), items->visualRect(items->model()->index(0, 0)).center());
    settle();
    ASSERT_TRUE(test::systemKey(Qt::Key_F2));
    settle();
    WindowView* editor = window("VXCTLEDITCT");
    ASSERT_NE(editor, nullptr);
    auto* rows = qobject_cast<QTableView*>(widget(editor, "?List"));
    ASSERT_NE(rows, nullptr);
    auto rowOf = [&](const QString& equate) {
        for (int r = 0; r < rows->model()->rowCount(); ++r)
            if (rows->model()->data(rows->model()->index(r, 0)).toString() == equate) return r;
        return -1;
    };
    const int change = rowOf(QStringLiteral("?CHANGE"));
    ASSERT_GE(change, 0);
    ASSERT_EQ(rowOf(QStringLiteral("?CLOSE")), change + 1);
    test::systemDoubleClick(rows->viewport(),
                            rows->visualRect(rows->model()->index(change, 3)).center());
    settle();
    QWidget* editText = widget(editor, "?EditText");
    ASSERT_NE(editText, nullptr);
    ASSERT_TRUE(editText->isVisible());
    test::systemType(QStringLiteral("Bearbeiten"));
    ASSERT_TRUE(test::systemKey(Qt::Key_Down));
    settle();
    EXPECT_EQ(rows->model()->data(rows->model()->index(change, 3)).toString(),
              QStringLiteral("Bearbeiten"));
    EXPECT_EQ(editor->property(editor->control("?List"), PROP_Selected), std::to_string(change + 2))
        << "the row below is selected";
    EXPECT_TRUE(editText->isVisible()) << "and in edit";
    EXPECT_TRUE(editText->hasFocus());
    // Escape in the open edit: the exit question, as the Exit button asks it.
    ASSERT_TRUE(test::systemKey(Qt::Key_Escape));
    ASSERT_TRUE(waitFor([&] { return qobject_cast<QMessageBox*>(display.pendingRequest()); }));
    auto* box = qobject_cast<QMessageBox*>(display.pendingRequest());
    EXPECT_EQ(box->text(), QStringLiteral("Would you like to save changes made?"));
    QAbstractButton* yes = nullptr;
    for (QAbstractButton* b : box->buttons())
        if (b->text() == QStringLiteral("&Yes")) yes = b;
    ASSERT_NE(yes, nullptr);
    test::systemClick(yes);
    settle();
    EXPECT_EQ(display.findWindow("VXCTLEDITCT"), nullptr);
    EXPECT_EQ(browse->property(browse->control("?CHANGE"), PROP_Text), "Bearbeiten")
        << "Yes saved and the browse shows it";
}

} // namespace
} // namespace vx::qt
