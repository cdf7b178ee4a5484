// The Environment Utility on the Qt display, for tests: temporary working and INI folders, the
// program's icons, German as the system's language, and what a user does with the frame's menu
// and a window's buttons.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "envutil/program.h"
#include "gui/qt/framewindow.h"
#include "platform/nls/locale.h"
#include "platform/ui/resource.h"
#include "qttest.h"

namespace vx::qt::test {

class VxevOnQt : public QtDisplayTest {
protected:
    VxevOnQt() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxevqt-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        std::filesystem::create_directories(root_ / "ini");
        setenv("VX_WORK_DIR", (root_ / "work").c_str(), 1);
        setenv("VX_INI_DIR", (root_ / "ini").c_str(), 1);
        startedIn_ = std::filesystem::current_path();
        nls::setSystemDefaultLCID(0x0407);
        ui::setResourceFolder(VXEV_ICON_DIR);
    }
    ~VxevOnQt() override {
        stop();
        ui::setResourceFolder("");
        std::filesystem::current_path(startedIn_);
        nls::setSystemDefaultLCID(0);
        unsetenv("VX_WORK_DIR");
        unsetenv("VX_INI_DIR");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // Starts the program and sizes its frame as the screenshots are taken.
    void startToFrame() {
        start([] { ui::runProgram(vxev::vxevProgram()); });
        frame = window("Main");
        ASSERT_NE(frame, nullptr);
        frame->frame()->resize(900, 640);
    }
    // Starts the program with its frame at `size`, the splash closed (it may be gone already:
    // it goes when the user clicks elsewhere).
    void startWithoutSplash(QSize size) {
        ASSERT_NO_FATAL_FAILURE(startToFrame());
        frame->frame()->resize(size);
        settle();
        if (waitFor([&] { return display.findWindow("Splash") != nullptr; }))
            if (WindowView* splash = display.findWindow("Splash")) {
                splash->topWidget()->close();
                settle();
            }
    }
    // A menu item chosen with the mouse: the menu's title in the bar, then the item.
    void chooseMenu(const QString& title, const QString& item) {
        chooseFrameMenu(frame, title, item);
    }
    // International Files > Environment Files, with the mouse: the environment browse.
    WindowView* openEnvironmentBrowse() {
        chooseMenu(QStringLiteral("&International Files"), QStringLiteral("&Environment Files"));
        return window("EnvB");
    }
    // A button clicked with the mouse.
    void clickButton(WindowView* view, std::string_view control) {
        QWidget* button = widget(view, control);
        ASSERT_NE(button, nullptr);
        systemClick(button);
        settle();
    }
    QAction* menuItem(const QString& text) { return frameMenuItem(frame, text); }
    void open(const QString& text) {
        QAction* item = menuItem(text);
        if (!item) {
            ADD_FAILURE() << "no menu item " << text.toStdString();
            return;
        }
        item->trigger();
        settle();
    }
    void click(WindowView* view, std::string_view control) {
        auto* button = qobject_cast<QAbstractButton*>(widget(view, control));
        ASSERT_NE(button, nullptr) << control;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    void save(QWidget* w, const char* name) {
        EXPECT_TRUE(w->grab().save(screenshotPath(name))) << name;
    }

    WindowView* frame = nullptr;

private:
    std::filesystem::path root_, startedIn_;
};

} // namespace vx::qt::test
