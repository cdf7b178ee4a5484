// The environment browse on the Qt display, sized by the user through the window system: it
// opens with its whole body under its own menu bar, its list follows the window when it is
// maximised, restored or dragged larger, and the window shrinks back to its least size and
// no further.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>

#include "gui/qt/dialogunits.h"
#include "gui/qt/framewindow.h"
#include "platform/rtl/ini.h"
#include "platform/ui/properties.h"
#include "vxev_on_qt.h"

namespace vx::qt {
namespace {

class VxevBrowseOnQt : public test::VxevOnQt {
protected:
    // As large as the offscreen screen allows (800 x 800), so every click lands in the frame.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startWithoutSplash(QSize(780, 760))); }
};

TEST_F(VxevBrowseOnQt, TheEnvironmentListFollowsTheWindowAndTheWindowKeepsItsLeastSize) {
    WindowView* browse = openEnvironmentBrowse();
    ASSERT_NE(browse, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(browse->topWidget());
    ASSERT_NE(sub, nullptr) << "an MDI child of the frame";
    QWidget* body = browse->body();
    const int list = browse->control("?List");
    QWidget* view = browse->widget(list);
    ASSERT_NE(view, nullptr);
    const DialogUnits du(body->font());
    // The list stands where the model's rules put it for the size the window shows, so the
    // room the design leaves right of it and under it stays the same.
    auto roomBeside = [&] {
        return QSize(body->width() - view->geometry().right(),
                     body->height() - view->geometry().bottom());
    };
    auto expectModelsList = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto units = [&](int prop) {
            return static_cast<int>(rtl::textToNumber(browse->property(list, prop)));
        };
        EXPECT_NEAR(view->width(), du.toPixelsX(units(ui::PROP_Width)), 3);
        EXPECT_NEAR(view->height(), du.toPixelsY(units(ui::PROP_Height)), 3);
    };
    const QSize designList = view->size();
    const QSize designRoom = roomBeside();
    expectModelsList("as opened");
    // Its whole body shows, under its own menu bar.
    EXPECT_EQ(body->height(), du.toPixelsY(204));
    EXPECT_LE(body->mapTo(sub->widget(), QPoint(0, body->height())).y(), sub->widget()->height());

    // Maximised with a double click on its title bar, the list takes the frame's room.
    const int titleHeight = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    test::systemDoubleClick(sub, QPoint(sub->width() / 2, titleHeight / 2));
    settle();
    ASSERT_TRUE(sub->isMaximized());
    save(frame->topWidget(), "vxev-browse-maximised.png");
    EXPECT_GT(view->width(), designList.width() + 100);
    EXPECT_GT(view->height(), designList.height() + 200);
    EXPECT_NEAR(roomBeside().width(), designRoom.width(), 3);
    EXPECT_NEAR(roomBeside().height(), designRoom.height(), 3);
    expectModelsList("maximised");

    // Restored with the middle of the three buttons a maximised child puts in the frame's
    // menu bar, the list is as it was.
    QWidget* childButtons = frame->frame()->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(childButtons, nullptr);
    test::systemClick(childButtons);
    settle();
    ASSERT_FALSE(sub->isMaximized());
    EXPECT_NEAR(view->width(), designList.width(), 3);
    EXPECT_NEAR(view->height(), designList.height(), 3);
    expectModelsList("restored");

    // Dragged larger by its lower right corner, the window grows with its list; dragged far
    // up and left, it shrinks back to its least size and no further.
    auto corner = [&] { return QPoint(sub->width() - 2, sub->height() - 2); };
    test::systemDrag(sub, corner(), corner() + QPoint(100, 60));
    settle();
    EXPECT_NEAR(view->width(), designList.width() + 100, 3);
    EXPECT_NEAR(view->height(), designList.height() + 60, 3);
    expectModelsList("grown");
    test::systemDrag(sub, corner(), QPoint(40, 40));
    settle();
    save(frame->topWidget(), "vxev-browse-least.png");
    const int minWidth =
        static_cast<int>(rtl::textToNumber(browse->property(0, ui::PROP_MinWidth)));
    const int minHeight =
        static_cast<int>(rtl::textToNumber(browse->property(0, ui::PROP_MinHeight)));
    EXPECT_EQ(minWidth, 417);
    EXPECT_EQ(minHeight, 204);
    EXPECT_NEAR(body->width(), du.toPixelsX(minWidth), 2);
    EXPECT_NEAR(body->height(), du.toPixelsY(minHeight), 2);
    EXPECT_NEAR(view->width(), designList.width(), 3);
    EXPECT_NEAR(view->height(), designList.height(), 3);
    expectModelsList("at its least size");
    clickButton(browse, "?CLOSE");
}

// Closed while maximised, the browse comes back maximised; restored, it has the size and
// place the user gave it before, not the frame's whole area.
TEST_F(VxevBrowseOnQt, ABrowseClosedMaximisedComesBackMaximisedAndRestoresToTheUsersSize) {
    WindowView* browse = openEnvironmentBrowse();
    ASSERT_NE(browse, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(browse->topWidget());
    ASSERT_NE(sub, nullptr);
    QMdiArea* area = frame->frame()->mdiArea();
    const int titleHeight = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    // The user's own size and place: dragged by the title bar and by the lower right corner.
    test::systemDrag(sub, QPoint(sub->width() / 2, titleHeight / 2),
                     QPoint(sub->width() / 2 + 30, titleHeight / 2 + 20));
    settle();
    auto corner = [&] { return QPoint(sub->width() - 2, sub->height() - 2); };
    test::systemDrag(sub, corner(), corner() + QPoint(40, 30));
    settle();
    const QRect users = sub->geometry();
    ASSERT_LT(users.width(), area->viewport()->width());

    auto closeAndReopen = [&]() -> QMdiSubWindow* {
        clickButton(browse, "?CLOSE");
        if (!waitFor([&] { return display.findWindow("EnvB") == nullptr; })) return nullptr;
        browse = openEnvironmentBrowse();
        return browse ? qobject_cast<QMdiSubWindow*>(browse->topWidget()) : nullptr;
    };

    test::systemDoubleClick(sub, QPoint(sub->width() / 2, titleHeight / 2));
    settle();
    ASSERT_TRUE(sub->isMaximized());
    sub = closeAndReopen();
    ASSERT_NE(sub, nullptr);
    save(frame->topWidget(), "vxev-browse-reopened-maximised.png");
    EXPECT_TRUE(sub->isMaximized()) << "it was maximised when it closed";
    EXPECT_LE(sub->width(), area->viewport()->width());
    EXPECT_LE(sub->height(), area->viewport()->height());

    QWidget* childButtons = frame->frame()->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(childButtons, nullptr);
    test::systemClick(childButtons);
    settle();
    ASSERT_FALSE(sub->isMaximized());
    save(frame->topWidget(), "vxev-browse-reopened-restored.png");
    EXPECT_NEAR(sub->x(), users.x(), 3);
    EXPECT_NEAR(sub->y(), users.y(), 3);
    EXPECT_NEAR(sub->width(), users.width(), 3);
    EXPECT_NEAR(sub->height(), users.height(), 3);

    // Closed restored, it opens restored at that size.
    sub = closeAndReopen();
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_NEAR(sub->width(), users.width(), 3);
    EXPECT_NEAR(sub->height(), users.height(), 3);
    clickButton(browse, "?CLOSE");
}

// A size kept from a larger screen (or from an older version that kept the maximised size):
// the browse opens no larger than the frame's area, its close box and buttons in view.
TEST_F(VxevBrowseOnQt, ABrowseKeptLargerThanTheFrameOpensWithinIt) {
    rtl::PUTINI("EnvB", "XPos", "0", "vxev.INI");
    rtl::PUTINI("EnvB", "YPos", "0", "vxev.INI");
    rtl::PUTINI("EnvB", "Width", "842", "vxev.INI");
    rtl::PUTINI("EnvB", "Height", "413", "vxev.INI");
    WindowView* browse = openEnvironmentBrowse();
    ASSERT_NE(browse, nullptr);
    QWidget* sub = browse->topWidget();
    QWidget* area = frame->frame()->mdiArea()->viewport();
    save(frame->topWidget(), "vxev-browse-kept-larger.png");
    EXPECT_TRUE(area->rect().contains(sub->geometry()))
        << sub->x() << "," << sub->y() << " " << sub->width() << "x" << sub->height() << " in "
        << area->width() << "x" << area->height();
    QWidget* close = widget(browse, "?CLOSE");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(area->rect().contains(QRect(close->mapTo(area, QPoint()), close->size())));
    clickButton(browse, "?CLOSE");
}

} // namespace
} // namespace vx::qt
