// The file-list browse on the Qt display, used with mouse and keyboard: tagging from the
// pop-up menu, its form opened by Insert.
#include <QLineEdit>
#include <QWindow>

#include "browses_on_qt.h"
#include "procedures/browse/vxsmb.h"

namespace vx::qt {
namespace {

using namespace test;
using namespace vxsmf;

class FileListOnQtTest : public test::BrowsesOnQt {
protected:
    FileListOnQtTest() {
        writeProjects({{"Invoices", (root / "work" / "invoices.ltf").string()}});
        writeFileList(1, {"a.clw", "b.clw", "c.clw", "d.clw"});
    }
    void open() {
        start([] {
            auto& p = PROJECTS();
            data::OPEN(p, data::mode::ReadOnly | data::mode::DenyNone);
            p.rec.PROID = 1;
            data::GET(p, p.key(suitedata::PRO_KPROID));
            data::CLOSE(p);
            vxsmb::FileListB();
        });
        browse = window("FileListB");
        ASSERT_NE(browse, nullptr);
        files = list(browse);
        ASSERT_NE(files, nullptr);
    }
    QString tagShown(int row) { return files->model()->index(row, 0).data().toString().trimmed(); }

    WindowView* browse = nullptr;
    QTableView* files = nullptr;
};

TEST_F(FileListOnQtTest, TagFromThePopUpLeavesTheHighlightOnTheRow) {
    open();
    // Straight after opening, and after a form came and went between (Edit, Cancel).
    struct Case {
        const char* what;
        bool formFirst;
        int row;
    };
    const Case cases[] = {{"the first thing done", false, 1}, {"after Edit and Cancel", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.formFirst) {
            press(browse, "?CHANGE");
            WindowView* form = window("FileListF");
            ASSERT_NE(form, nullptr);
            press(form, "?CANCEL");
            ASSERT_EQ(display.findWindow("FileListF"), nullptr);
        }
        const QRect cell = files->visualRect(files->model()->index(c.row, 1));
        systemClick(files->viewport(), cell.center(), Qt::RightButton);
        if (c.formFirst) {
            // The click brought the user back to the browse: the window manager activates it
            // while the program is still on its way to the pop-up menu, and the list's focus
            // arrives before the menu's choice.
            browse->topWidget()->windowHandle()->requestActivate();
        }
        settle();
        choosePopupItem(QStringLiteral("&Tag"));
        EXPECT_EQ(tagShown(c.row), QStringLiteral("*"));
        EXPECT_EQ(files->currentIndex().row(), c.row) << "the highlight stays on the row";
    }
    // The toolbar's Tag still moves on.
    systemClick(toolButton(browse, "?TAGONE"));
    settle();
    EXPECT_EQ(files->currentIndex().row(), 3);
    press(browse, "?CLOSE");
}

// Insert opens the form by keyboard; the name typed at once lands in the file-name entry.
TEST_F(FileListOnQtTest, ANameTypedAsTheFormOpensByInsertReachesItsFirstEntry) {
    open();
    files->setFocus();
    ASSERT_TRUE(systemKey(Qt::Key_Insert));
    ASSERT_TRUE(waitFor([&] { return display.findWindow("FileListF") != nullptr; }));
    WindowView* form = window("FileListF");
    systemType(QStringLiteral("main.clw"));
    settle();
    auto* name = qobject_cast<QLineEdit*>(widget(form, "?FIL:FILENAME"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString(), "main.clw");
    press(form, "?CANCEL");
    press(browse, "?CLOSE");
}

} // namespace
} // namespace vx::qt
