// The source manager on the Qt display, for tests: a temporary folder holding the working,
// INI and program folders, the program's icons, and the current folder put back at the end.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "gui/qt/framewindow.h"
#include "platform/rtl/folders.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/browse/vxsmb.h"
#include "qttest.h"
#include "suitedata/vxsmf.h"

namespace vx::qt::test {

class SourceManagerOnQt : public QtDisplayTest {
protected:
    SourceManagerOnQt() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "vxsmqt-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root = pattern;
        startedIn = fs::current_path();
        for (const char* folder : {"work", "ini", "program"}) fs::create_directories(root / folder);
        setenv("VX_WORK_DIR", (root / "work").c_str(), 1);
        setenv("VX_INI_DIR", (root / "ini").c_str(), 1);
        rtl::setProgramFolder((root / "program").string());
        ui::setResourceFolder(VXSM_ICON_DIR);
    }
    ~SourceManagerOnQt() override {
        stop();
        ui::setResourceFolder("");
        std::filesystem::current_path(startedIn);
        rtl::setProgramFolder("");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void click(WindowView* view, std::string_view equate) {
        auto* button = qobject_cast<QAbstractButton*>(widget(view, equate));
        ASSERT_NE(button, nullptr) << equate;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    // The language-file browse of project `project` over `languageFile`, started on a thread
    // of its own as the project browse starts it.
    void startLanguageFileBrowse(std::string project, std::string languageFile) {
        start([project, languageFile] {
            ui::START(
                [project, languageFile] {
                    vxsmf::PROJECTS().rec.PROJECT = project;
                    vxsmf::PROJECTS().rec.RESOURCEFILENAME = languageFile;
                    vxsmb::BrowseLTF();
                },
                25000);
        });
    }
    // The item `text` of the frame's menu `menu`.
    static QAction* menuItem(WindowView* frame, const QString& menu, const QString& text) {
        return frameMenuItem(frame, text, menu);
    }

    std::filesystem::path root, startedIn;
};

} // namespace vx::qt::test
