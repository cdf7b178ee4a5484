// The environment form as a user meets it on the Qt display, with mouse and keys through the
// window system: opened by Insert on the list it takes what is typed at once, its six tab
// headers fit, and the environment file's "..." asks where to save.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gui/qt/framewindow.h"
#include "gui/qt/sheetwidget.h"
#include "vxev_on_qt.h"

namespace vx::qt {
namespace {

class VxevFormOnQt : public test::VxevOnQt {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startWithoutSplash(QSize(1280, 800))); }
    static std::string readText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(VxevFormOnQt, TheEnvironmentFormsSixTabHeadersFit) {
    WindowView* browse = openEnvironmentBrowse();
    ASSERT_NE(browse, nullptr);
    clickButton(browse, "?INSERT");
    WindowView* form = window("EnvF");
    ASSERT_NE(form, nullptr);

    // Six tab headers side by side, none behind scroll arrows.
    auto* sheet = dynamic_cast<SheetWidget*>(widget(form, "?SHEET"));
    ASSERT_NE(sheet, nullptr);
    QTabBar* tabs = sheet->tabBar();
    ASSERT_EQ(tabs->count(), 6);
    const QRect last = tabs->tabRect(tabs->count() - 1);
    EXPECT_LE(last.right(), tabs->width()) << "the last header shows whole";
    for (QWidget* arrow : tabs->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(arrow)) {
            EXPECT_FALSE(arrow->isVisible()) << "no scroll arrow";
        }
    }
    save(form->topWidget(), "vxev-form-tabs.png");
    clickButton(form, "?CANCEL");
    clickButton(browse, "?CLOSE");
}

// Insert on the environment list opens the form; the code typed straight on lands in its
// first entry.
TEST_F(VxevFormOnQt, InsertOnTheListOpensTheFormAndWhatIsTypedReachesItsFirstEntry) {
    WindowView* browse = openEnvironmentBrowse();
    ASSERT_NE(browse, nullptr);
    ASSERT_TRUE(test::systemKey(Qt::Key_Insert));
    test::systemType(QStringLiteral("ger"));
    settle();
    WindowView* form = window("EnvF");
    ASSERT_NE(form, nullptr);
    auto* code = qobject_cast<QLineEdit*>(widget(form, "?ENV:LANGUAGECODE"));
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text().toStdString(), "ger");
    clickButton(form, "?CANCEL");
    clickButton(browse, "?CLOSE");
}

TEST_F(VxevFormOnQt, TheEnvironmentFilesDotsAskWhereToSaveUnderANewName) {
    WindowView* browse = openEnvironmentBrowse();
    ASSERT_NE(browse, nullptr);
    clickButton(browse, "?INSERT");
    WindowView* form = window("EnvF");
    ASSERT_NE(form, nullptr);

    // The file's "...": a dialog to save under a name that is not there yet.
    const std::string target =
        (std::filesystem::path(std::getenv("VX_WORK_DIR")) / "italiano.env").string();
    ASSERT_FALSE(std::filesystem::exists(target));
    QWidget* dots = widget(form, "?LOOKUPFILE");
    ASSERT_NE(dots, nullptr);
    test::systemClick(dots);
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] {
        dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible();
    }));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(waitFor([&] { return name->hasFocus(); }));
    test::systemKey(Qt::Key_A, Qt::ControlModifier); // what the dialog proposed goes
    ASSERT_TRUE(test::systemType(QString::fromStdString(target)));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    QPushButton* accept =
        buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                        : QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    EXPECT_TRUE(accept->isEnabled()) << "a new name can be chosen";
    if (accept->isEnabled()) {
        test::systemClick(accept);
    } else {
        test::systemKey(Qt::Key_Escape);
    }
    settle();
    auto* file = qobject_cast<QLineEdit*>(widget(form, "?ENV:ENVIRONMENTFILE"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->text().toStdString(), target);
    clickButton(form, "?CANCEL");
    clickButton(browse, "?CLOSE");
}

// Create Environment File from a changed form writes the file from what the form shows; a
// Cancel afterwards leaves the stored environment as it was before the form opened, and the
// file written stays written.
TEST_F(VxevFormOnQt, CancelAfterCreatingTheFileLeavesTheStoredEnvironmentAsItWas) {
    const std::filesystem::path work(std::getenv("VX_WORK_DIR"));
    const std::string before = (work / "vorher.env").string();
    const std::string after = (work / "nachher.env").string();
    auto typeInto = [&](WindowView* form, std::string_view control, const std::string& text) {
        QWidget* entry = widget(form, control);
        ASSERT_NE(entry, nullptr);
        test::systemClick(entry);
        test::systemKey(Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(test::systemType(QString::fromStdString(text)));
        test::systemKey(Qt::Key_Tab);
        settle();
    };
    auto answerOk = [&](const QString& question) {
        QMessageBox* box = nullptr;
        ASSERT_TRUE(waitFor([&] {
            box = qobject_cast<QMessageBox*>(display.pendingRequest());
            return box && box->isVisible();
        }));
        ASSERT_EQ(box->text(), question);
        QAbstractButton* ok = nullptr;
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == QStringLiteral("OK")) ok = b;
        ASSERT_NE(ok, nullptr);
        test::systemClick(ok);
        settle();
    };
    auto listedFile = [&](WindowView* browse) {
        auto* view = qobject_cast<QTableView*>(widget(browse, "?List"));
        return view && view->model()->rowCount() > 0
                   ? view->model()->index(0, 2).data().toString().trimmed().toStdString()
                   : std::string();
    };

    WindowView* browse = openEnvironmentBrowse();
    ASSERT_NE(browse, nullptr);
    clickButton(browse, "?INSERT");
    WindowView* form = window("EnvF");
    ASSERT_NE(form, nullptr);
    ASSERT_NO_FATAL_FAILURE(typeInto(form, "?ENV:ENVIRONMENTFILE", before));
    clickButton(form, "?OK");
    ASSERT_TRUE(waitFor([&] { return display.findWindow("EnvF") == nullptr; }));
    ASSERT_EQ(listedFile(browse), before);

    // Change: a new path, the file created under it, then Cancel.
    clickButton(browse, "?CHANGE");
    form = window("EnvF");
    ASSERT_NE(form, nullptr);
    ASSERT_NO_FATAL_FAILURE(typeInto(form, "?ENV:ENVIRONMENTFILE", after));
    QWidget* create = widget(form, "?CREATEFILE");
    ASSERT_NE(create, nullptr);
    test::systemClick(create);
    ASSERT_NO_FATAL_FAILURE(
        answerOk(QStringLiteral("Create Environment File: ") + QString::fromStdString(after)));
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(after); })) << "the file is written";
    ASSERT_TRUE(waitFor([&] { return display.findWindow("EnvP") == nullptr; }));
    settle();
    clickButton(form, "?CANCEL");
    ASSERT_TRUE(waitFor([&] { return display.findWindow("EnvF") == nullptr; }));

    EXPECT_TRUE(std::filesystem::exists(after)) << "the file written stays";
    EXPECT_EQ(listedFile(browse), before) << "the browse lists the stored environment";
    clickButton(browse, "?CHANGE");
    form = window("EnvF");
    ASSERT_NE(form, nullptr);
    auto* file = qobject_cast<QLineEdit*>(widget(form, "?ENV:ENVIRONMENTFILE"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->text().trimmed().toStdString(), before) << "the stored path is the old one";
    clickButton(form, "?CANCEL");
    clickButton(browse, "?CLOSE");

    // The progress window keeps no size it does not know.
    const std::string ini = readText(std::filesystem::path(std::getenv("VX_INI_DIR")) / "vxev.INI");
    EXPECT_EQ(ini.find("Width=\r"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("Width=\n"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("Height=\r"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("Height=\n"), std::string::npos) << ini;
}

} // namespace
} // namespace vx::qt
