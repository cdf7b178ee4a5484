// Keys pressed in an open menu, through the window system: the menu takes them. Return chooses
// the highlighted item and Escape closes the menu; neither is the window's Enter or Escape,
// which would press its default button or close it.
#include <QMenu>
#include <QMenuBar>

#include "vxev_on_qt.h"

namespace vx::qt {
namespace {

class VxevMenuKeysOnQt : public test::VxevOnQt {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startWithoutSplash(QSize(1280, 800))); }
    // The menu of `title` in `bar` (its first menu when empty), opened with the mouse.
    QMenu* openMenu(QMenuBar* bar, const QString& title = {}) {
        if (!bar) return nullptr;
        for (QAction* a : bar->actions()) {
            if (!a->menu() || (!title.isEmpty() && a->text() != title)) continue;
            test::systemClick(bar, bar->actionGeometry(a).center());
            return waitFor([&] { return a->menu()->isVisible(); }) ? a->menu() : nullptr;
        }
        return nullptr;
    }
    // A window's own menu bar, not the frame's.
    static QMenuBar* ownMenuBar(WindowView* view) {
        return view ? view->topWidget()->findChild<QMenuBar*>() : nullptr;
    }
};

// Return in the frame's menu chooses the highlighted item; Escape closes the menu.
TEST_F(VxevMenuKeysOnQt, TheFramesMenuTakesReturnAndEscape) {
    QMenu* menu = openMenu(frame->frame()->menuBar(), QStringLiteral("&International Files"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(test::systemKey(Qt::Key_Escape));
    settle();
    EXPECT_FALSE(menu->isVisible()) << "Escape closes the menu";

    menu = openMenu(frame->frame()->menuBar(), QStringLiteral("&International Files"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(test::systemKey(Qt::Key_Down));
    ASSERT_EQ(menu->activeAction() ? menu->activeAction()->text() : QString(),
              QStringLiteral("&Environment Files"));
    ASSERT_TRUE(test::systemKey(Qt::Key_Return));
    settle();
    EXPECT_FALSE(menu->isVisible());
    WindowView* browse = display.findWindow("EnvB");
    ASSERT_NE(browse, nullptr) << "Return chose Environment Files";
    clickButton(browse, "?CLOSE");
}

// Escape in a window's own menu closes the menu, not the window: neither the browse (closed by
// its Close button) nor the form (cancelled by its Cancel button) goes.
TEST_F(VxevMenuKeysOnQt, EscapeInAWindowsOwnMenuClosesOnlyTheMenu) {
    WindowView* browse = openEnvironmentBrowse();
    ASSERT_NE(browse, nullptr);
    clickButton(browse, "?INSERT");
    WindowView* form = window("EnvF");
    ASSERT_NE(form, nullptr);
    const struct {
        const char* window;
        WindowView* view;
    } cases[] = {{"EnvF", form}, {"EnvB", browse}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        QMenu* menu = openMenu(ownMenuBar(c.view));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(test::systemKey(Qt::Key_Escape));
        settle();
        EXPECT_FALSE(menu->isVisible()) << "Escape closes the menu";
        ASSERT_EQ(display.findWindow(c.window), c.view) << "the window stays";
        if (c.view == form) clickButton(form, "?CANCEL");
    }
    clickButton(browse, "?CLOSE");
}

} // namespace
} // namespace vx::qt
