// The environment form as a user meets it on the Qt display, with mouse and keys through the
// window system: its six tab headers fit, and the environment file's "..." asks where to save.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <filesystem>

#include "gui/qt/framewindow.h"
#include "gui/qt/sheetwidget.h"
#include "vxev_on_qt.h"

namespace vx::qt {
namespace {

class VxevFormOnQt : public test::VxevOnQt {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startWithoutSplash(QSize(1280, 800))); }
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

} // namespace
} // namespace vx::qt
