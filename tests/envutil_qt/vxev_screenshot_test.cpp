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

namespace vx::qt {
namespace {

namespace fs = std::filesystem;

class VxevScreenshotTest : public test::QtDisplayTest {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vxevqt-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        fs::create_directories(root_ / "ini");
        setenv("VX_WORK_DIR", (root_ / "work").c_str(), 1);
        setenv("VX_INI_DIR", (root_ / "ini").c_str(), 1);
        startedIn_ = fs::current_path();
        nls::setSystemDefaultLCID(0x0407);
        start([] { ui::runProgram(vxev::vxevProgram()); });
        frame = window("Main");
        ASSERT_NE(frame, nullptr);
        frame->frame()->resize(900, 640);
    }
    void TearDown() override {
        stop();
        fs::current_path(startedIn_);
        nls::setSystemDefaultLCID(0);
        unsetenv("VX_WORK_DIR");
        unsetenv("VX_INI_DIR");
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    QAction* menuItem(const QString& text) {
        for (QAction* a : frame->frame()->menuBar()->actions())
            if (a->menu())
                for (QAction* item : a->menu()->actions())
                    if (item->text() == text) return item;
        return nullptr;
    }
    void click(WindowView* view, std::string_view control) {
        auto* button = qobject_cast<QAbstractButton*>(widget(view, control));
        ASSERT_NE(button, nullptr) << control;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    void save(QWidget* w, const char* name) {
        EXPECT_TRUE(w->grab().save(test::screenshotPath(name))) << name;
    }
    WindowView* frame = nullptr;

private:
    fs::path root_, startedIn_;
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
