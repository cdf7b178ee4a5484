// The dictionary browse with its form, and every page of the translation file wizard, on the
// Qt display: PNG files in the build folder for a person to look at.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/data/statements.h"
#include "platform/rtl/folders.h"
#include "platform/ui/resource.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/process/vxsmp.h"
#include "qttest.h"
#include "suitedata/vxsmf.h"
#include "tests/platform/data/temp_folder.h"

namespace vx::qt {
namespace {

namespace fs = std::filesystem;
using namespace vxsmf;

// Gives each test its own root in a temporary folder, with program, work and ini folders under it.
// It points the program's folder settings, the environment and the codes and dictionary file paths
// into that root before any window opens.
class ConvertDictScreenshots : public test::QtDisplayTest {
protected:
    ConvertDictScreenshots() {
        // The root is the temporary folder itself, reached as the parent of a name inside it.
        root = fs::path(folder.file("x")).parent_path();
        fs::create_directories(root / "program");
        setenv("VX_WORK_DIR", (root / "work").c_str(), 1);
        setenv("VX_INI_DIR", (root / "ini").c_str(), 1);
        rtl::setProgramFolder((root / "program").string());
        G_PROGRAMPATH = (root / "program").string();
        // Both data files are named under the root, so the DictFile.ldf that addDictionary creates
        // is the file G_DCT names.
        G_COD = file("Codes.tps");
        G_DCT = file("DictFile.ldf");
        G_LTFEXT = "ltf";
        ui::setResourceFolder(VXSM_ICON_DIR);
    }
    // The program is stopped before the resource and program folders go back to empty, so a later
    // test starts from no folder rather than from this root.
    ~ConvertDictScreenshots() override {
        stop();
        ui::setResourceFolder("");
        rtl::setProgramFolder("");
    }
    std::string file(const std::string& name) const { return (root / name).string(); }

    // Opens, fills and closes the dictionary once for each row, so the file is closed again when
    // the program starts. The first call creates the file and later calls add to it, so the four
    // calls below give one file of four rows.
    void addDictionary(std::string_view language, std::string_view text,
                       std::string_view replacement, long added) {
        auto& f = DICTFILE();
        if (!fs::exists(file("DictFile.ldf"))) data::CREATE(f);
        data::OPEN(f, 0x42);
        f.CLEAR();
        f.rec.LANGUAGE = language;
        f.rec.LOOKUP = text;
        f.rec.REPLACEMENT = replacement;
        f.rec.ADDED = static_cast<std::int32_t>(added);
        data::ADD(f);
        data::CLOSE(f);
    }

    // A button that is not found fails the test, but ASSERT_NE ends only this helper, so the
    // caller carries on with its next step.
    void click(WindowView* view, std::string_view control) {
        auto* button = qobject_cast<QAbstractButton*>(widget(view, control));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    // Takes the first radio whose text equals text exactly, ampersand included; when none does,
    // the failure is recorded and the test goes on.
    void clickRadio(WindowView* view, const QString& text) {
        for (auto* radio : view->topWidget()->findChildren<QRadioButton*>())
            if (radio->text() == text) {
                QTest::mouseClick(radio, Qt::LeftButton);
                settle();
                return;
            }
        ADD_FAILURE() << "no radio " << text.toStdString();
    }
    // The open file dialog: the user takes `path`.
    void chooseFile(const std::string& path) {
        QFileDialog* dialog = nullptr;
        // Polls until some top-level widget is a visible file dialog; when several are, the last
        // one listed is used.
        ASSERT_TRUE(waitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialog = d;
            return dialog != nullptr;
        }));
        // Typed into the name entry, as the user does: the dialog's folder model fills later.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(path));
        // As the dialog's own button ends it, without its checks of the folder.
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        settle();
    }
    // EXPECT rather than ASSERT: a picture that cannot be written is reported under its name, and
    // the remaining pictures are still taken.
    void save(WindowView* view, const char* name) {
        EXPECT_TRUE(view->topWidget()->grab().save(test::screenshotPath(name))) << name;
    }

    vx::data::test::TempFolder folder;
    fs::path root;
};

TEST_F(ConvertDictScreenshots, DictionaryBrowseFormAndWizardPages) {
    // The fixture makes only the program folder; the work folder named by VX_WORK_DIR is made
    // here, before the program runs.
    fs::create_directories(root / "work");
    addDictionary("deu", "&Open",
                  "\xD6"
                  "&ffnen",
                  0);
    addDictionary("deu", "Close the window and discard every change made since it opened",
                  "Das Fenster schlie\xDF"
                  "en und jede \xC4nderung seit dem \xD6"
                  "ffnen verwerfen",
                  79000);
    addDictionary("deu", "Save", "Speichern", 79123);
    addDictionary("fra", "Open", "Ouvrir", 0);
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // whole before the program opens it; binary mode keeps each CRLF as written.
    std::ofstream(file("menu.trn"), std::ios::binary) << "Menu  GROUP\r\n  PSTRING('Open')\r\n"
                                                         "  PSTRING('Ouvrir')\r\n  END\r\n";
    // The two procedures run one after the other, so the wizard can open only after the browse has
    // been closed below.
    start([] {
        vxsmb::BrowseDictFile();
        vxsmp::PRO_Convert();
    });

    WindowView* browse = window("BrowseDictFile");
    ASSERT_NE(browse, nullptr);
    // The size is set and the layout settled before the grab, so each run gives a picture of the
    // same size.
    browse->topWidget()->resize(820, 420);
    settle();
    save(browse, "vxsm-dictionary.png");
    click(browse, "?INSERT:2");
    WindowView* form = window("UpdateDictFile");
    ASSERT_NE(form, nullptr);
    save(form, "vxsm-dictionary-form.png");
    click(form, "?CANCEL");
    click(browse, "?CLOSE");

    // Looked for only after the browse's Close, since PRO_Convert runs once BrowseDictFile has
    // returned.
    WindowView* wizard = window("PRO:Convert");
    ASSERT_NE(wizard, nullptr);
    save(wizard, "vxsm-wizard-1-intro.png");
    // The option is picked on the first page before Next leaves it.
    clickRadio(wizard, QStringLiteral("7 TRN to TRN"));
    click(wizard, "?NEXT");
    click(wizard, "?SOURCEBTN");
    chooseFile(file("menu.trn"));
    save(wizard, "vxsm-wizard-2-open.png");
    click(wizard, "?NEXT");
    click(wizard, "?TARGETBTN");
    chooseFile(file("menu-fr.trn"));
    save(wizard, "vxsm-wizard-3-save.png");
    click(wizard, "?NEXT");
    save(wizard, "vxsm-wizard-4-trn.png");
    click(wizard, "?NEXT");
    click(wizard, "?LOOKUP");
    WindowView* codes = window("PRO:SelectCodes");
    ASSERT_NE(codes, nullptr);
    save(codes, "vxsm-wizard-codes.png");
    click(codes, "?SELECT");
    click(wizard, "?DCTBTN");
    // The dictionary written by addDictionary is the file chosen here.
    chooseFile(file("DictFile.ldf"));
    save(wizard, "vxsm-wizard-5-dct.png");
    click(wizard, "?NEXT");
    save(wizard, "vxsm-wizard-6-finish.png");
    click(wizard, "?CANCEL");
}

} // namespace
} // namespace vx::qt
