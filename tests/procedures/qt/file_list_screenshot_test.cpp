// The file-list windows on the Qt display: the browse with tagged and untagged rows, the form
// and the directory pick over a folder of mixed files, written as PNG files into the build
// folder for a person to look at.
#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/data/statements.h"
#include "platform/rtl/folders.h"
#include "platform/ui/resource.h"
#include "procedures/browse/vxsmb.h"
#include "qttest.h"
#include "source_manager_on_qt.h"
#include "suitedata/vxsmf.h"

namespace vx::qt {
namespace {

namespace fs = std::filesystem;
using namespace vxsmf;

// Runs the test in the work folder, with seven source files in a my.app folder under it. It also
// writes one project, Invoices with PROID 1, whose five file-list rows name five of those sources,
// three of them tagged.
class FileListScreenshotTest : public test::SourceManagerOnQt {
protected:
    FileListScreenshotTest() {
        // Relative paths that the program opens resolve in the work folder.
        fs::current_path(root / "work");
        G_PROJECTS = (root / "work" / "Projects.tps").string();
        G_FILELIST = (root / "work" / "Filelist.tps").string();
        G_INSERTMESSAGE = "Record Will Be Added";
        G_CHANGEMESSAGE = "Record Will Be Changed";
        sources = root / "work" / "my.app";
        fs::create_directories(sources);
        // Three of these names end in .CLW; README.TXT and EQUATES.EQU are on disk but not in the
        // file list.
        for (const char* name : {"MAIN.CLW", "MAIN001.CLW", "MAIN002.CLW", "EQUATES.EQU",
                                 "GLOBALS.INC", "TEXTS.TLF", "README.TXT"})
            std::ofstream(sources / name) << "x\n";
        fillFiles();
    }
    // Both files are created anew, filled and closed before the program starts.
    void fillFiles() {
        auto& p = PROJECTS();
        data::CREATE(p);
        data::OPEN(p, 0x42);
        p.CLEAR();
        p.rec.PROID = 1;
        p.rec.PROJECT = "Invoices";
        p.rec.RESOURCEFILENAME = (sources / "invoices.ltf").string();
        data::ADD(p);
        data::CLOSE(p);
        auto& f = FILELIST();
        data::CREATE(f);
        data::OPEN(f, 0x42);
        const struct {
            const char* name;
            const char* description;
            int tag;
        } rows[] = {
            {"MAIN.CLW", "Program and frame", 1},
            {"MAIN001.CLW", "Invoice browse", 1},
            {"MAIN002.CLW", "Invoice form", 0},
            {"GLOBALS.INC", "Global declarations", 0},
            {"TEXTS.TLF", "Messages made with the Text Utility Template", 1},
        };
        for (const auto& r : rows) {
            f.CLEAR();
            f.rec.PROID = 1;
            f.rec.FILENAME = (sources / r.name).string();
            f.rec.DESCRIPTION = r.description;
            f.rec.TAG = static_cast<std::uint8_t>(r.tag);
            // Only TEXTS.TLF gets 0 here; the other four rows get 1.
            f.rec.SOURCEFILE = std::string_view(r.name).ends_with(".TLF") ? 0 : 1;
            data::ADD(f);
        }
        data::CLOSE(f);
    }

    fs::path sources;
};

TEST_F(FileListScreenshotTest, BrowseFormAndDirectoryPick) {
    // The project record is read by its PROID key into the buffer before FileListB runs, so the
    // browse starts with project 1 in place.
    start([] {
        auto& p = PROJECTS();
        data::OPEN(p, 0x42);
        p.rec.PROID = 1;
        data::GET(p, p.key(suitedata::PRO_KPROID));
        data::CLOSE(p);
        vxsmb::FileListB();
    });
    WindowView* browse = window("FileListB");
    ASSERT_NE(browse, nullptr);
    settle();
    auto* list = qobject_cast<QTableView*>(widget(browse, "?LIST"));
    ASSERT_NE(list, nullptr);
    // One row for each of the five rows added.
    EXPECT_EQ(list->model()->rowCount(), 5);
    EXPECT_FALSE(list->model()->index(0, 0).data(Qt::DecorationRole).isNull())
        << "the tag column shows its icon";
    EXPECT_TRUE(browse->topWidget()->grab().save(test::screenshotPath("vxsm-filelist.png")));

    // A click on the tag column flips the row's tag and moves the highlight down.
    auto tag = [&](int row) { return list->model()->index(row, 0).data().toString().trimmed(); };
    // Row 1, MAIN.CLW, was added with tag 1, which the column shows as *.
    ASSERT_EQ(tag(1), QStringLiteral("*")) << "MAIN.CLW";
    const QRect cell = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    settle();
    EXPECT_EQ(tag(1), QString());
    EXPECT_EQ(list->currentIndex().row(), 2);
    // A click on the name only selects.
    const QRect name = list->visualRect(list->model()->index(3, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, name.center());
    settle();
    // Row 3's tag stays as it was, empty, and only the highlight moves there.
    EXPECT_EQ(tag(3), QString());
    EXPECT_EQ(list->currentIndex().row(), 3);

    click(browse, "?INSERT");
    WindowView* form = window("FileListF");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->topWidget()->grab().save(test::screenshotPath("vxsm-filelist-form.png")));
    click(form, "?CANCEL");
    // Cancel closes the form, so no window of that name is left.
    EXPECT_EQ(display.findWindow("FileListF"), nullptr);

    click(browse, "?ADDFILES");
    WindowView* pick = window("GetFromDirectory");
    ASSERT_NE(pick, nullptr);
    // Every file, two of them marked.
    auto* mask = widget(pick, "?MASK");
    ASSERT_NE(mask, nullptr);
    auto* files = qobject_cast<QTableView*>(widget(pick, "?LIST1"));
    ASSERT_NE(files, nullptr);
    // Of the seven files, MAIN.CLW, MAIN001.CLW and MAIN002.CLW end in .CLW, the pick's starting
    // mask, which gives the three rows.
    EXPECT_EQ(files->model()->rowCount(), 3) << "*.CLW";
    // Each click is settled before the next, so rows 0 and 2 are marked one at a time.
    for (int row : {0, 2}) {
        QRect at = files->visualRect(files->model()->index(row, 0));
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at.center());
        settle();
    }
    EXPECT_TRUE(pick->topWidget()->grab().save(test::screenshotPath("vxsm-getfromdirectory.png")));
    click(pick, "?EXIT");
    // Exit closes the pick before the browse's own Close.
    EXPECT_EQ(display.findWindow("GetFromDirectory"), nullptr);
    click(browse, "?CLOSE");
}

} // namespace
} // namespace vx::qt
