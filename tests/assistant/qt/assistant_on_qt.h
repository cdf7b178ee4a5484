// The Translation Assistant on the Qt display, for tests: a temporary working and INI folder,
// the program's icons, and what a user does with the frame's menu and a window's buttons.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "assistant/procedures.h"
#include "gui/qt/framewindow.h"
#include "platform/rtl/ini.h"
#include "platform/ui/program.h"
#include "platform/ui/resource.h"
#include "qttest.h"
#include "tests/platform/data/temp_folder.h"

namespace vx::qt::test {

class AssistantOnQt : public QtDisplayTest {
protected:
    AssistantOnQt() {
        root = std::filesystem::path(folder.file("x")).parent_path();
        setenv("VX_WORK_DIR", (root / "work").c_str(), 1);
        setenv("VX_INI_DIR", (root / "ini").c_str(), 1);
        ui::setResourceFolder(VXTA_ICON_DIR);
    }
    QAction* menuItem(WindowView* frame, const QString& text) { return frameMenuItem(frame, text); }
    // The settings that make the program open the language file `path` at its start.
    static void loadAtStart(const std::string& path) {
        rtl::PUTINI("Setup", "LastFile", path, "vxta.INI");
        rtl::PUTINI("Setup", "LastType", "2", "vxta.INI");
        rtl::PUTINI("Setup", "Load Last Translation", "ALWAYS", "vxta.INI");
    }
    void click(WindowView* view, std::string_view control) {
        QWidget* w = widget(view, control);
        ASSERT_NE(w, nullptr) << control;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        settle();
    }
    // Starts the program, closes About as the user does and answers its frame at the size the
    // screenshots are taken at; null (with the failure recorded) when a window did not come.
    WindowView* startToFrame() {
        start([] { ui::runProgram(vxta::vxtaProgram()); });
        WindowView* about = window("About");
        if (!about) return nullptr;
        ui::sendInput(ui::input::Accept{about->id(), about->control("?CONTINUEBUTTON")});
        settle();
        WindowView* frame = window("P1$APPFRAME");
        if (!frame) return nullptr;
        frame->frame()->resize(1000, 640);
        settle();
        return frame;
    }
    // A top-level window drawn over the frame, where the desktop shows it.
    QPixmap over(WindowView* frame, WindowView* top) {
        QPixmap desktop = frame->frame()->grab();
        QPainter painter(&desktop);
        QWidget* w = top->topWidget();
        painter.drawPixmap(w->pos() - frame->frame()->pos(), w->grab());
        return desktop;
    }

    vx::data::test::TempFolder folder;
    std::filesystem::path root;
};

} // namespace vx::qt::test
