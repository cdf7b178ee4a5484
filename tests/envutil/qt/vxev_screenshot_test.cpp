// The Environment Utility on the Qt display: screenshots of its windows for a person to look
// at (the build folder's screenshots/), and the sheet without tab headers of the setup.
#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "envutil/program.h"
#include "gui/qt/framewindow.h"
#include "platform/nls/locale.h"
#include "qttest.h"
#include "vxev_on_qt.h"

namespace vx::qt {
namespace {

class VxevScreenshotTest : public test::VxevOnQt {
protected:
    void SetUp() override { startToFrame(); }
};

TEST_F(VxevScreenshotTest, ScreenshotsOfTheFrameTheFormsPagesTheSetupAndTheNlsWindow) {
    settle();
    save(frame->frame(), "vxev-frame-splash.png");
    if (WindowView* splash = window("Splash")) {
        save(splash->topWidget(), "vxev-splash.png");
        splash->topWidget()->close();
        settle();
    }

    QAction* environments = menuItem(QStringLiteral("&Environment Files"));
    ASSERT_NE(environments, nullptr);
    environments->trigger();
    settle();
    WindowView* browse = window("EnvB");
    ASSERT_NE(browse, nullptr);
    click(browse, "?INSERT");
    WindowView* form = window("EnvF");
    ASSERT_NE(form, nullptr);
    auto* sheet = qobject_cast<QTabWidget*>(widget(form, "?SHEET"));
    ASSERT_NE(sheet, nullptr);
    const char* pages[] = {"vxev-form-general.png", "vxev-form-months.png",
                           "vxev-form-buttons.png", "vxev-form-errors1.png",
                           "vxev-form-errors2.png", "vxev-form-errors3.png"};
    for (int i = 0; i < sheet->count(); ++i) {
        sheet->setCurrentIndex(i);
        settle();
        save(form->topWidget(), pages[i]);
    }
    click(form, "?OK");
    save(frame->frame(), "vxev-frame-browse.png");
    click(browse, "?CLOSE");

    menuItem(QStringLiteral("&Preferences..."))->trigger();
    settle();
    WindowView* setup = window("UT:Setup");
    if (setup) {
        auto* pages2 = qobject_cast<QTabWidget*>(widget(setup, "?SHEET"));
        ASSERT_NE(pages2, nullptr);
        EXPECT_FALSE(pages2->tabBar()->isVisible()) << "the sheet shows no tab headers";
        save(setup->topWidget(), "vxev-setup.png");
        click(setup, "?CANCEL");
    }

    menuItem(QStringLiteral("&NLS Files"))->trigger();
    settle();
    WindowView* nlsWindow = window("CreateNlsFile");
    ASSERT_NE(nlsWindow, nullptr);
    save(nlsWindow->topWidget(), "vxev-nls.png");
    click(nlsWindow, "?CLOSE");
}

} // namespace
} // namespace vx::qt
