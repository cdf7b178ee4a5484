// The source manager on the Qt display: the frame with its splash, the preferences sheet and
// the label browse, written as PNG files into the build folder for a person to look at.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "gui/qt/framewindow.h"
#include "host/vxsm_host.h"
#include "platform/data/statements.h"
#include "platform/rtl/folders.h"
#include "platform/ui/program.h"
#include "qttest.h"
#include "source_manager_on_qt.h"
#include "suitedata/vxsmf.h"

namespace vx::qt {
namespace {

namespace fs = std::filesystem;

class VxsmScreenshotTest : public test::SourceManagerOnQt {
protected:
    QAction* menuItem(const QString& menu, const QString& text) {
        return SourceManagerOnQt::menuItem(frame, menu, text);
    }
    // The frame with its MDI children and the top-level windows over it, as the desktop
    // shows them.
    QPixmap desktop() {
        QPixmap shot = frame->frame()->grab();
        QPainter painter(&shot);
        for (const char* key : {"UT:Splash"})
            if (WindowView* w = display.findWindow(key); w && w->topWidget()->isWindow())
                painter.drawPixmap(w->topWidget()->pos() - frame->frame()->pos(),
                                   w->topWidget()->grab());
        return shot;
    }

    WindowView* frame = nullptr;
};

TEST_F(VxsmScreenshotTest, FramePreferencesAndLabelBrowse) {
    start([] { ui::runProgram(host::vxsmProgram()); });
    frame = window("Main");
    ASSERT_NE(frame, nullptr);
    frame->frame()->resize(900, 600);
    settle();
    EXPECT_NE(window("UT:Splash"), nullptr);
    EXPECT_TRUE(desktop().save(test::screenshotPath("vxsm-frame-splash.png")));

    // The splash goes when the user turns to the frame.
    frame->frame()->activateWindow();
    QApplication::setActiveWindow(frame->frame());
    settle();
    if (WindowView* splash = display.findWindow("UT:Splash")) {
        // Without a window manager no activation arrives: a click on the splash closes it.
        QWidget* region = widget(splash, "?REGION");
        ASSERT_NE(region, nullptr);
        QTest::mouseClick(region, Qt::LeftButton);
        settle();
    }
    EXPECT_EQ(display.findWindow("UT:Splash"), nullptr);

    QAction* setup = menuItem(QStringLiteral("&File"), QStringLiteral("&Setup"));
    ASSERT_NE(setup, nullptr);
    setup->trigger();
    settle();
    WindowView* setupView = window("UT:Setup");
    ASSERT_NE(setupView, nullptr);
    EXPECT_TRUE(frame->frame()->grab().save(test::screenshotPath("vxsm-setup.png")));
    // The language page.
    auto* navigation = qobject_cast<QTableView*>(widget(setupView, "?NAVLIST"));
    ASSERT_NE(navigation, nullptr);
    QRect language = navigation->visualRect(navigation->model()->index(1, 0));
    QTest::mouseClick(navigation->viewport(), Qt::LeftButton, {}, language.center());
    settle();
    EXPECT_TRUE(frame->frame()->grab().save(test::screenshotPath("vxsm-setup-language.png")));
    QTest::mouseClick(qobject_cast<QAbstractButton*>(widget(setupView, "?CANCEL")), Qt::LeftButton);
    settle();
    EXPECT_EQ(display.findWindow("UT:Setup"), nullptr);

    QAction* labels = menuItem(QStringLiteral("&Browse"), QStringLiteral("&Labels"));
    ASSERT_NE(labels, nullptr);
    labels->trigger();
    settle();
    WindowView* browse = window("BrowseLabels");
    ASSERT_NE(browse, nullptr);
    QTest::mouseClick(qobject_cast<QAbstractButton*>(widget(browse, "?INSERT")), Qt::LeftButton);
    settle();
    EXPECT_NE(window("UpdateLabels"), nullptr);
    EXPECT_TRUE(frame->frame()->grab().save(test::screenshotPath("vxsm-labels.png")));
}

} // namespace
} // namespace vx::qt
