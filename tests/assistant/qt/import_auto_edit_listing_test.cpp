// The Translation Assistant's About window, source import, automatic editing and listing on
// the Qt display: a click closes About; screenshots of the import's file dialog, the
// automatic editing form and the listing's preview; the preview saved as PDF, whose first
// page is drawn as an image (pdftoppm) beside the screenshots.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "assistant/procedures.h"
#include "assistant_on_qt.h"
#include "gui/qt/framewindow.h"
#include "gui/qt/reportpreview.h"
#include "platform/ui/program.h"
#include "platform/ui/resource.h"
#include "qttest.h"
#include "tests/assistant/assistant_fixture.h"

namespace vx::qt::test {
namespace {

namespace fs = std::filesystem;

class AssistantToolsOnQt : public AssistantOnQt {
protected:
    void trigger(WindowView* frame, const QString& text) {
        for (QAction* menu : frame->frame()->menuBar()->actions())
            if (menu->menu())
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == text) {
                        // The frame enables its commands by state on its next event (its
                        // timer, at the latest).
                        EXPECT_TRUE(waitFor([&] { return item->isEnabled(); }))
                            << text.toStdString();
                        item->trigger();
                        settle();
                        return;
                    }
        ADD_FAILURE() << "no menu item " << text.toStdString();
    }
    template <class Dialog> Dialog* pending() {
        waitFor([&] { return qobject_cast<Dialog*>(display.pendingRequest()) != nullptr; });
        return qobject_cast<Dialog*>(display.pendingRequest());
    }
};

TEST_F(AssistantToolsOnQt, AboutImportAutoEditAndTheListingPreview) {
    std::string ltf = (root / "sample.ltf").string();
    vxta::test::writeTypeFile(ltf, {{"Open", "Ouvrir", "MenuItem", "O", "O"},
                                    {"Save the file", "Enregistrer le fichier", "ToolTip"},
                                    {"File saved", "", "Message"},
                                    {"Disk full", "Disque plein", "Message"},
                                    {"Browse Language File", "", "WinTitle"},
                                    {"Name:", "Nom :", "Text", "N", "N"}});
    std::string source = (root / "main.clw").string();
    {
        std::ofstream out(source, std::ios::binary);
        out << "  MESSAGE(TRANSLATESTRING('The file could not be read.'))\r\n"
            << "  ?Title{PROP:Text} = TRANSLATESTRING('Customer''s orders')\r\n";
    }
    loadAtStart(ltf);
    start([] { ui::runProgram(vxta::vxtaProgram()); });

    WindowView* about = window("About");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->topWidget()->grab().save(screenshotPath("vxta-about.png")));
    click(about, "?CONTINUEBUTTON");
    EXPECT_EQ(display.findWindow("About"), nullptr) << "a click closes About";

    WindowView* frame = window("P1$APPFRAME");
    ASSERT_NE(frame, nullptr);
    frame->frame()->resize(1000, 640);
    settle();
    WindowView* editor = window("EditLangFile");
    ASSERT_NE(editor, nullptr);
    click(editor, "?CANCELBUTTON");

    // The import: the user picks the source.
    trigger(frame, QStringLiteral("&Import Strings from Source File"));
    auto* dialog = pending<QFileDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(QString::fromStdString(root.string()));
    dialog->resize(760, 440);
    settle();
    EXPECT_TRUE(dialog->grab().save(screenshotPath("vxta-import-dialog.png")));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("main.clw"));
    QTest::keyClick(name, Qt::Key_Return);
    settle();

    trigger(frame, QStringLiteral("&Edit Language File"));
    editor = window("EditLangFile");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(frame->frame()->grab().save(screenshotPath("vxta-import-result.png")));
    click(editor, "?AUTOEDITBUTTON");
    WindowView* autoEdit = window("AutoEdit");
    ASSERT_NE(autoEdit, nullptr);
    EXPECT_TRUE(frame->frame()->grab().save(screenshotPath("vxta-auto-edit.png")));
    click(autoEdit, "?CANCELBUTTON");
    EXPECT_EQ(display.findWindow("AutoEdit"), nullptr);

    trigger(frame, QStringLiteral("&Print Language File"));
    auto* preview = pending<ReportPreview>();
    ASSERT_NE(preview, nullptr);
    preview->resize(900, 1000);
    settle();
    EXPECT_TRUE(preview->grab().save(screenshotPath("vxta-listing-preview.png")));

    // Saved as PDF from the preview: the user names the file in the dialog it asks with.
    QString pdf = screenshotPath("vxta-listing.pdf");
    QFile::remove(pdf);
    QTimer::singleShot(100, [&] {
        auto* save = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(save, nullptr);
        save->selectFile(pdf);
        if (auto* entry = save->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            entry->setText(QFileInfo(pdf).fileName());
        static_cast<QDialog*>(save)->accept(); // as its Save button does
    });
    preview->saveAsPdf();
    ASSERT_TRUE(QFile::exists(pdf));
    preview->reject();
    settle();
    // The PDF's first page as an image, for a person to look at.
    if (std::system("command -v pdftoppm >/dev/null") == 0) {
        QString png = screenshotPath("vxta-listing-pdf");
        std::string command = "pdftoppm -png -r 80 -f 1 -l 1 -singlefile '" + pdf.toStdString() +
                              "' '" + png.toStdString() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_TRUE(QFile::exists(png + QStringLiteral(".png")));
    }
    click(editor, "?CANCELBUTTON");
    trigger(frame, QStringLiteral("&Save Language File")); // the import changed it
    trigger(frame, QStringLiteral("&About"));
    about = window("About");
    ASSERT_NE(about, nullptr);
    click(about, "?CONTINUEBUTTON");
    EXPECT_EQ(display.findWindow("About"), nullptr);
    stop();
}

} // namespace
} // namespace vx::qt::test
