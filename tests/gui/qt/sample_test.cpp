// The sample program through the Qt display, played as a person plays it: menus, the
// toolbar, rows picked with the mouse, typing, Enter on the default button, a message box,
// the status bar; and screenshots of what a person sees.
#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include "gui/qt/dialogunits.h"
#include "gui/qt/framewindow.h"
#include "gui/qt/listmodel.h"
#include "platform/rtl/system.h"
#include "qttest.h"
#include "sample/sample.h"

namespace vx::qt {
namespace {

using namespace vx::ui;

class SampleTest : public test::QtDisplayTest {
protected:
    void SetUp() override {
        ui::sample::registerSampleResources();
        ui::sample::fillItems();
        ui::sample::data().changes = 0;
        start(ui::sample::sampleMain);
        frame = window("Sample Frame");
        ASSERT_NE(frame, nullptr);
    }

    QAction* menuItem(const QString& text) { return test::frameMenuItem(frame, text); }
    void openBrowse() {
        QAction* browse = menuItem(QStringLiteral("&Browse"));
        ASSERT_NE(browse, nullptr);
        browse->trigger();
        settle();
        browseView = window("BrowseItems");
        ASSERT_NE(browseView, nullptr);
        list = qobject_cast<QTableView*>(widget(browseView, "?LIST"));
        ASSERT_NE(list, nullptr);
    }
    void clickRow(int row) {
        QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        settle();
    }
    QString cell(int row, int column) {
        return list->model()->data(list->model()->index(row, column)).toString();
    }
    void click(WindowView* view, std::string_view control) {
        auto* button = qobject_cast<QAbstractButton*>(widget(view, control));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    QMessageBox* messageBox() {
        waitFor([&] { return qobject_cast<QMessageBox*>(display.pendingRequest()) != nullptr; });
        return qobject_cast<QMessageBox*>(display.pendingRequest());
    }

    WindowView* frame = nullptr;
    WindowView* browseView = nullptr;
    QTableView* list = nullptr;
};

TEST_F(SampleTest, TheFrameShowsItsMenuToolbarAndStatusZones) {
    FrameWindow* f = frame->frame();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Sample Frame"));
    QList<QAction*> menus = f->menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    QStringList items;
    for (QAction* a : menus[0]->menu()->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"&Browse", "&Statistics", "E&xit"}));
    EXPECT_EQ(menuItem("&Browse")->statusTip(), QStringLiteral("Browse the items"));
    // Two zones: the first takes the rest, the second is 80 dialog units wide.
    ASSERT_EQ(f->statusZoneCount(), 2);
    DialogUnits du(f->font());
    EXPECT_EQ(f->statusZone(2)->width(), du.toPixelsX(80));
    EXPECT_GT(f->statusZone(1)->width(), f->statusZone(2)->width());
    // The frame's timer writes the time into the second zone.
    EXPECT_TRUE(waitFor([&] { return !f->statusText(2).isEmpty(); }));
    // A menu item's message shows in the first zone while the item is hovered.
    menuItem("&Browse")->showStatusText(f);
    EXPECT_EQ(f->statusText(1), QStringLiteral("Browse the items"));
}

TEST_F(SampleTest, BrowseFormAndMessageBoxPlayedWithMouseAndKeyboard) {
    openBrowse();
    // The browse is an MDI child of the frame with the rows laid out by the list's FORMAT.
    ASSERT_EQ(frame->frame()->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(frame->frame()->mdiArea()->subWindowList()[0]->windowTitle(),
              QStringLiteral("Browse Items"));
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(cell(1, 0), QStringLiteral("Pears"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("5"));
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Qty"));
    EXPECT_EQ(list->model()
                      ->data(list->model()->index(1, 1), Qt::TextAlignmentRole)
                      .value<Qt::Alignment>() &
                  Qt::AlignRight,
              Qt::AlignRight);
    DialogUnits du(browseView->body()->font());
    // The room the list has beyond its columns goes to the name, its text column.
    EXPECT_GT(list->columnWidth(0), du.toPixelsX(80));
    EXPECT_EQ(list->columnWidth(1), du.toPixelsX(20));
    // The program highlighted the first row when the window opened.
    EXPECT_EQ(list->currentIndex().row(), 0);

    // Pick the second row with the mouse and change it in the form.
    clickRow(1);
    click(browseView, "?CHANGE");
    WindowView* form = window("Change Item");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->topWidget()->isModal());
    auto* name = qobject_cast<QLineEdit*>(widget(form, "?NAME"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Pears"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Quinces"));
    QWidget* quantity = widget(form, "?QTY");
    auto* quantityEdit = quantity->findChild<QLineEdit*>();
    ASSERT_NE(quantityEdit, nullptr);
    quantityEdit->setFocus();
    quantityEdit->selectAll();
    QTest::keyClicks(quantityEdit, QStringLiteral("12"));
    // Enter presses the default button, after the typed text was taken.
    QTest::keyClick(quantityEdit, Qt::Key_Return);
    settle();
    EXPECT_EQ(display.findWindow("Change Item"), nullptr);
    EXPECT_EQ(cell(1, 0), QStringLiteral("Quinces"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("12"));
    EXPECT_EQ(frame->frame()->statusText(1), QStringLiteral("Changes: 1"));

    // Delete: the message box asks; No keeps the row.
    clickRow(0);
    click(browseView, "?DELETE");
    QMessageBox* box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Delete Apples?\nSure?"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    QStringList texts;
    for (QAbstractButton* b : box->buttons()) texts << b->text();
    EXPECT_EQ(texts, (QStringList{"&Yes", "&No"}));
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("&No"));
    QTest::keyClick(box, Qt::Key_Return); // the default button
    settle();
    EXPECT_EQ(list->model()->rowCount(), 3);

    click(browseView, "?DELETE");
    box = messageBox();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->buttons()[0], Qt::LeftButton);
    settle();
    EXPECT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(frame->frame()->statusText(1), QStringLiteral("Changes: 2"));
}

TEST_F(SampleTest, EscapeCancelsTheFormAndTheToolbarOpensAnotherBrowse) {
    openBrowse();
    click(browseView, "?CHANGE");
    WindowView* form = window("Change Item");
    ASSERT_NE(form, nullptr);
    auto* name = qobject_cast<QLineEdit*>(widget(form, "?NAME"));
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("x"));
    QTest::keyClick(name, Qt::Key_Escape);
    settle();
    EXPECT_EQ(display.findWindow("Change Item"), nullptr);
    EXPECT_EQ(cell(0, 0), QStringLiteral("Apples"));
    EXPECT_EQ(frame->frame()->statusText(1), QString()) << "a cancelled form counts no change";

    QToolBar* tools = frame->frame()->toolBar();
    ASSERT_EQ(tools->actions().size(), 1);
    EXPECT_EQ(tools->actions()[0]->toolTip(), QStringLiteral("Browse the items"));
    tools->actions()[0]->trigger();
    settle();
    EXPECT_EQ(frame->frame()->mdiArea()->subWindowList().size(), 2);

    // Exit closes the browses first, then the frame, and the program ends.
    menuItem("E&xit")->trigger();
    settle();
    EXPECT_TRUE(display.windows().empty());
}

// The browse's Change button taken with Tab from the list and pressed with Return or Space, as
// a keyboard user does; the name typed straight on replaces the one the form proposes.
TEST_F(SampleTest, AButtonWithTheFocusIsPressedByReturnOrSpaceAndTheFormTakesWhatIsTyped) {
    openBrowse();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Space");
        clickRow(1);
        ASSERT_TRUE(test::systemKey(Qt::Key_Tab));
        settle();
        ASSERT_TRUE(widget(browseView, "?CHANGE")->hasFocus());
        ASSERT_TRUE(test::systemKey(key));
        test::systemType(QStringLiteral("Birnen"));
        settle();
        WindowView* form = display.findWindow("Change Item");
        ASSERT_NE(form, nullptr) << "the button was pressed";
        auto* name = qobject_cast<QLineEdit*>(widget(form, "?NAME"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("Birnen"));
        click(form, "?CANCEL");
        ASSERT_EQ(display.findWindow("Change Item"), nullptr);
    }
}

TEST_F(SampleTest, TheCloseBoxOfABrowseAsksTheProgram) {
    openBrowse();
    QMdiSubWindow* sub = frame->frame()->mdiArea()->subWindowList()[0];
    sub->close();
    settle();
    EXPECT_EQ(display.findWindow("BrowseItems"), nullptr);
    EXPECT_TRUE(frame->frame()->mdiArea()->subWindowList().isEmpty());
}

TEST_F(SampleTest, ScreenshotsOfTheFrameWithBrowseAndFormAndOfAMessageBox) {
    frame->frame()->resize(760, 480);
    openBrowse();
    settle();
    EXPECT_TRUE(frame->frame()->grab().save(test::screenshotPath("frame-browse.png")));
    click(browseView, "?CHANGE");
    WindowView* form = window("Change Item");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->topWidget()->grab().save(test::screenshotPath("form.png")));
    // The form over the frame, where the desktop shows it.
    QPixmap desktop = frame->frame()->grab();
    {
        QPainter painter(&desktop);
        QWidget* top = form->topWidget();
        painter.drawPixmap(top->pos() - frame->frame()->pos(), top->grab());
    }
    EXPECT_TRUE(desktop.save(test::screenshotPath("frame-browse-form.png")));
    QTest::mouseClick(qobject_cast<QAbstractButton*>(widget(form, "Cancel")), Qt::LeftButton);
    settle();
    click(browseView, "?DELETE");
    QMessageBox* box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->grab().save(test::screenshotPath("message-box.png")));
    QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(waitFor([&] { return display.pendingRequest() == nullptr; }));
    settle();
    EXPECT_EQ(list->model()->rowCount(), 3);
}

} // namespace
} // namespace vx::qt
