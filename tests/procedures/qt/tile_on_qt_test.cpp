// Window > Tile in the source manager, chosen through the menu bar as a user does: every
// child window stands whole in the frame's area, none smaller than its least size, and a
// browse's list follows the size its window was given.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "gui/qt/dialogunits.h"
#include "host/vxsm_host.h"
#include "platform/ui/program.h"
#include "source_manager_on_qt.h"

namespace vx::qt {
namespace {

class TileOnQt : public test::SourceManagerOnQt {
protected:
    void choose(const QString& menu, const QString& item) { chooseFrameMenu(frame, menu, item); }

    WindowView* frame = nullptr;
};

TEST_F(TileOnQt, TiledWindowsStandWholeInTheFrameAndTheirListsFollowThem) {
    start([] { ui::runProgram(host::vxsmProgram()); });
    frame = window("Main");
    ASSERT_NE(frame, nullptr);
    frame->frame()->resize(730, 620);
    settle();
    if (WindowView* splash = display.findWindow("UT:Splash")) {
        test::systemClick(widget(splash, "?REGION"));
        settle();
    }
    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("&Browse"), QStringLiteral("&Projects")));
    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("&Browse"), QStringLiteral("&Labels")));
    WindowView* projects = window("ProB");
    WindowView* labels = window("BrowseLabels");
    ASSERT_TRUE(projects && labels);

    ASSERT_NO_FATAL_FAILURE(choose(QStringLiteral("&Window"), QStringLiteral("&Tile")));
    EXPECT_TRUE(frame->frame()->grab().save(test::screenshotPath("vxsm-tiled.png")));
    QWidget* area = frame->frame()->mdiArea()->viewport();
    for (WindowView* view : {projects, labels}) {
        QWidget* sub = view->topWidget();
        EXPECT_TRUE(area->rect().contains(sub->geometry()))
            << view->property(0, ui::PROP_Text) << " at " << sub->x() << "," << sub->y() << " "
            << sub->width() << "x" << sub->height() << " in " << area->width() << "x"
            << area->height();
        EXPECT_GE(view->body()->width(), view->body()->minimumWidth());
        EXPECT_GE(view->body()->height(), view->body()->minimumHeight());
    }
    // The label browse's list keeps its designed margins to the window's edges.
    QWidget* body = labels->body();
    QWidget* list = widget(labels, "?LIST");
    ASSERT_NE(list, nullptr);
    const DialogUnits du(body->font());
    const int margin = du.toPixelsX(172 - 4 - 164); // right of the list as designed
    EXPECT_NEAR(body->width() - list->geometry().right() - 1, margin, 3);
    EXPECT_GT(list->height(), du.toPixelsY(160) / 2);
}

} // namespace
} // namespace vx::qt
