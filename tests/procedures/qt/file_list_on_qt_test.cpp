// The file-list browse on the Qt display, used with mouse and keyboard: tagging from the
// pop-up menu, its form opened by Insert, the mask of its directory pick.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QWindow>
#include <fstream>
#include <functional>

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

// The directory pick lists the folder through the mask the user picks from the drop list or
// types and confirms with Tab or Enter.
TEST_F(FileListOnQtTest, AMaskPickedOrTypedInTheDirectoryPickListsItsFiles) {
    for (const char* name : {"main.clw", "second.clw", "equates.inc"})
        std::ofstream(root / "work" / name) << "!\n";
    open();
    press(browse, "?ADDFILES");
    WindowView* pick = window("GetFromDirectory");
    ASSERT_NE(pick, nullptr);
    auto* mask = qobject_cast<QComboBox*>(widget(pick, "?MASK"));
    auto* path = qobject_cast<QLineEdit*>(widget(pick, "?FILEPATH"));
    QTableView* found = list(pick, "?LIST1");
    ASSERT_TRUE(mask && path && found);
    const std::string folder = (root / "work").string() + "/";
    ASSERT_EQ(path->text().toStdString(), folder + "*.CLW");
    ASSERT_EQ(found->model()->rowCount(), 2);

    struct Case {
        const char* what;
        QString mask;
        std::function<void()> choose;
        int rows;
    };
    const Case cases[] = {
        {"picked from the drop list", QStringLiteral("*.INC"),
         [&] {
             systemClick(mask, QPoint(mask->width() - 4, mask->height() / 2));
             settle();
             QAbstractItemView* popup = mask->view();
             ASSERT_TRUE(popup->isVisible());
             systemClick(popup->viewport(),
                         popup->visualRect(popup->model()->index(6, 0)).center());
         },
         1},
        {"typed and Tab", QStringLiteral("*.CLW"),
         [&] {
             systemClick(mask->lineEdit());
             mask->lineEdit()->selectAll();
             systemType(QStringLiteral("*.clw"));
             systemKey(Qt::Key_Tab);
         },
         2},
        {"typed and Enter", QStringLiteral("*.INC"),
         [&] {
             systemClick(mask->lineEdit());
             mask->lineEdit()->selectAll();
             systemType(QStringLiteral("*.inc"));
             systemKey(Qt::Key_Return);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.choose();
        settle();
        EXPECT_EQ(mask->currentText().toUpper(), c.mask);
        EXPECT_EQ(path->text().toStdString(), folder + c.mask.toStdString());
        EXPECT_EQ(found->model()->rowCount(), c.rows);
    }
    press(pick, "?EXIT");
    press(browse, "?CLOSE");
}

} // namespace
} // namespace vx::qt
