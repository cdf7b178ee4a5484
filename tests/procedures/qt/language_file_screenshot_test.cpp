// The language-file windows on the Qt display: the browse over a project's language file with
// rows of every type, its form, and the picture settings window, written as PNG files into
// the build folder for a person to look at.
#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "platform/data/statements.h"
#include "platform/rtl/folders.h"
#include "platform/rtl/ini.h"
#include "platform/ui/resource.h"
#include "procedures/utility/vxsmu.h"
#include "qttest.h"
#include "source_manager_on_qt.h"
#include "suitedata/vxsmf.h"

namespace vx::qt {
namespace {

namespace fs = std::filesystem;
using namespace vxsmf;

// Fixture that writes, before each test, a language file of eleven rows into the work folder: one
// row for each entry type, with two of type Picture, some with hotkeys and some with no
// replacement.
class LanguageFileScreenshotTest : public test::SourceManagerOnQt {
protected:
    LanguageFileScreenshotTest() {
        // Changing the current folder is safe because the base fixture's destructor puts back the
        // folder the test started in.
        fs::current_path(root / "work");
        G_INSERTMESSAGE = "Record Will Be Added";
        G_CHANGEMESSAGE = "Record Will Be Changed";
        languageFile = (root / "work" / "invoices.ltf").string();
        // G_LANGFILE names the same path, so the LANGFILE() below creates and fills exactly the
        // file the browse opens later.
        G_LANGFILE = languageFile;
        auto& f = LANGFILE();
        data::CREATE(f);
        data::OPEN(f, 0x42);
        const struct {
            const char *lookup, *hotKey, *replacement, *repHotKey, *type;
        } rows[] = {
            {"&File", "F", "&Datei", "D", "Menu"},
            {"&Print Invoice", "P", "Rechnung &drucken", "d", "MenuItem"},
            {"@d6", "", "@D6.", "", "Picture"},
            {"@n10.2", "", "", "", "Picture"},
            {"Browse the Invoices", "", "Rechnungen durchsuchen", "", "WinTitle"},
            {"Cancel", "", "Abbrechen", "", "String"},
            {"Customer", "", "Kunde", "", "LBoxFmt"},
            {"Enter the customer's name", "", "", "", "Message"},
            {"InvoiceHelp", "", "", "", "HelpItem"},
            {"Print the selected invoices", "", "Die markierten Rechnungen drucken", "", "ToolTip"},
            {"Total:", "", "Summe:", "", "Text"},
        };
        // Each row starts from a cleared record, so a row with empty fields does not take values
        // from the row before it.
        for (const auto& r : rows) {
            f.CLEAR();
            f.rec.LOOKUP = r.lookup;
            f.rec.LUHOTKEY = r.hotKey;
            f.rec.REPLACEMENT = r.replacement;
            f.rec.REPHOTKEY = r.repHotKey;
            f.rec.ENTRYTYPE = r.type;
            data::ADD(f);
        }
        data::CLOSE(f);
        G_LANGFILEISOPEN = 1;
    }

    std::string languageFile;
};

TEST_F(LanguageFileScreenshotTest, BrowseFormAndPictureSettings) {
    startLanguageFileBrowse("Invoices", languageFile);
    WindowView* browse = window("BrowseLTF");
    ASSERT_NE(browse, nullptr);
    browse->topWidget()->resize(900, 480);
    settle();
    auto* list = qobject_cast<QTableView*>(widget(browse, "?BROWSE:1"));
    ASSERT_NE(list, nullptr);
    // 11 is the count of rows in the table above, both Picture rows included; every row must carry
    // an icon in its first column.
    EXPECT_EQ(list->model()->rowCount(), 11);
    for (int row = 0; row < 11; ++row)
        EXPECT_FALSE(list->model()->index(row, 0).data(Qt::DecorationRole).isNull())
            << "row " << row << " shows its type's icon";
    // The toolbar's entry-type radios show the choice "All", the first.
    const auto radios = browse->topWidget()->findChildren<QRadioButton*>();
    // The radios are taken in the order the widget search returns them. Index 0 is expected to be
    // "All" and index 1 the picture filter used below.
    ASSERT_EQ(radios.size(), 11);
    for (int i = 0; i < radios.size(); ++i) EXPECT_EQ(radios[i]->isChecked(), i == 0) << i;
    EXPECT_TRUE(browse->topWidget()->grab().save(test::screenshotPath("vxsm-browseltf.png")));

    // The picture entries only, under their own heading.
    QTest::mouseClick(radios[1], Qt::LeftButton);
    settle();
    // 2 counts the "@d6" and "@n10.2" rows, the only Picture entries.
    EXPECT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Clarion Picture Tokens"));
    EXPECT_TRUE(
        browse->topWidget()->grab().save(test::screenshotPath("vxsm-browseltf-pictures-only.png")));
    // The list goes back to "All" so that row index 3 below is counted over all eleven entries.
    QTest::mouseClick(radios[0], Qt::LeftButton);
    settle();
    EXPECT_EQ(list->model()->rowCount(), 11);

    // A picture row highlighted: "&Pictures" is enabled.
    QRect second = list->visualRect(list->model()->index(3, 0));
    // The click lands in the middle of row 3's first cell, a Picture row. That row is then the
    // highlighted row that the change form and the picture button act on.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    settle();
    EXPECT_TRUE(
        browse->topWidget()->grab().save(test::screenshotPath("vxsm-browseltf-picture-row.png")));

    // Change opens the form UpdateLTF on the highlighted row. Cancel must close it before the
    // browse is used again.
    click(browse, "?CHANGE:2");
    WindowView* form = window("UpdateLTF");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->topWidget()->grab().save(test::screenshotPath("vxsm-updateltf.png")));
    click(form, "?CANCEL");
    EXPECT_EQ(display.findWindow("UpdateLTF"), nullptr);

    // The picture button opens UT:OpenPicFile. That window must be closed too before the browse
    // itself closes.
    click(browse, "?PICBUTTON");
    WindowView* settings = window("UT:OpenPicFile");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->topWidget()->grab().save(test::screenshotPath("vxsm-openpicfile.png")));
    click(settings, "?CANCELBUTTON");
    EXPECT_EQ(display.findWindow("UT:OpenPicFile"), nullptr);
    // Closing the browse ends the thread it runs on. The base fixture's destructor stops whatever
    // is left.
    click(browse, "?CLOSE");
}

} // namespace
} // namespace vx::qt
