// The source manager's browses on the Qt display, driven as a user drives them: a projects
// file, a file list and a language file written into the working folder, and the input
// helpers that reach toolbar buttons, pop-up menus and message boxes through the window
// system.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QToolBar>
#include <string>
#include <vector>

#include "platform/data/statements.h"
#include "source_manager_on_qt.h"
#include "suitedata/vxsmf.h"

namespace vx::qt::test {

class BrowsesOnQt : public SourceManagerOnQt {
protected:
    BrowsesOnQt() {
        std::filesystem::current_path(root / "work");
        vxsmf::G_PROJECTS = (root / "work" / "Projects.tps").string();
        vxsmf::G_FILELIST = (root / "work" / "Filelist.tps").string();
        vxsmf::G_INSERTMESSAGE = "Record Will Be Added";
        vxsmf::G_CHANGEMESSAGE = "Record Will Be Changed";
    }

    // Projects as (name, language file), ids from 1.
    void writeProjects(const std::vector<std::pair<std::string, std::string>>& projects) {
        auto& f = vxsmf::PROJECTS();
        data::CREATE(f);
        data::OPEN(f, data::mode::ReadWrite | data::mode::DenyNone);
        std::int32_t id = 0;
        for (const auto& [name, file] : projects) {
            f.CLEAR();
            f.rec.PROID = ++id;
            f.rec.PROJECT = name;
            f.rec.RESOURCEFILENAME = file;
            data::ADD(f);
        }
        data::CLOSE(f);
    }
    // File-list rows of `project`, untagged.
    void writeFileList(std::int32_t project, const std::vector<std::string>& names) {
        auto& f = vxsmf::FILELIST();
        data::CREATE(f);
        data::OPEN(f, data::mode::ReadWrite | data::mode::DenyNone);
        for (const auto& name : names) {
            f.CLEAR();
            f.rec.PROID = project;
            f.rec.FILENAME = name;
            f.rec.SOURCEFILE = 1;
            data::ADD(f);
        }
        data::CLOSE(f);
    }
    void writeLanguageFile(const std::string& path, const std::vector<std::string>& texts) {
        auto& f = vxsmf::LANGFILE();
        vxsmf::G_LANGFILE = path;
        data::CREATE(f);
        data::OPEN(f, data::mode::ReadWrite | data::mode::DenyNone);
        for (const auto& text : texts) {
            f.CLEAR();
            f.rec.LOOKUP = text;
            f.rec.ENTRYTYPE = "String";
            data::ADD(f);
        }
        data::CLOSE(f);
    }

    QTableView* list(WindowView* view, std::string_view equate = "?LIST") {
        return qobject_cast<QTableView*>(widget(view, equate));
    }
    void press(WindowView* view, std::string_view equate) {
        QWidget* button = widget(view, equate);
        ASSERT_NE(button, nullptr) << equate;
        systemClick(button);
        settle();
    }
    // The pop-up menu's item `text` chosen with the mouse.
    void choosePopupItem(const QString& text) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no pop-up menu";
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                systemClick(menu, menu->actionGeometry(action).center());
                settle();
                return;
            }
        ADD_FAILURE() << "no pop-up item " << text.toStdString();
    }
};

} // namespace vx::qt::test
