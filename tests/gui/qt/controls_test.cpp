// The control types of the window model on the Qt display: what the program sets shows
// live, and what the user does reaches the program; alert keys, pop-up menus, file dialogs
// and code-page text at the boundary.
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/resource.h"
#include "qttest.h"

namespace vx::qt {
namespace {

using namespace vx::ui;

// What the program saw, read by the test after the program settled (the run lock is free
// then, and the program writes these only while it holds it).
struct Observed {
    int checked = 0;
    int colour = 0;
    rtl::String<20> code;
    rtl::String<30> typed;
    rtl::String<200> file;
    int popup = -1;
    int newSelections = 0;
    int alertKey = 0;
};
Observed observed;

void registerControls() {
    registerResources(
        "qtcontrols",
        {window("CONTROLS", "Controls")
             .at(0, 0, 260, 170)
             .alrt(functionKey(5))
             .controls({
                 check("&Checked").equate("?CHECK").at(4, 4),
                 option("Colour",
                        {radio("&Red").value(1).at(10, 28), radio("&Green").value(2).at(60, 28)})
                     .equate("?COLOUR")
                     .at(4, 16, 110, 26),
                 sheet(
                     {tab("&First", {entry("@s20").equate("?CODE").at(10, 66, 80, 12)}),
                      tab("&Second", {string("On the second tab").equate("?ONSECOND").at(10, 66)})})
                     .equate("?SHEET")
                     .at(4, 46, 120, 50),
                 dropList().from("Alpha|Beta|Gamma").equate("?DROP").at(130, 4, 60, 13),
                 progress().equate("?PROGRESS").at(130, 20, 60, 8),
                 list("40L~Name~")
                     .from("One|Two|Three")
                     .equate("?LIST")
                     .at(130, 32, 120, 60)
                     .alrt(MouseRight),
                 string("Plain").equate("?STRING").at(4, 100),
                 entry("@s30").equate("?TYPED").at(4, 112, 120, 12),
                 button("&Open...").equate("?OPEN").at(130, 100, 50, 14),
                 button("&Hide").equate("?HIDE").at(190, 100, 50, 14),
             })});
}

void controlsMain() {
    Window w = loadWindow("qtcontrols", "CONTROLS");
    w.USE(w.feq("?CHECK"), USE(observed.checked));
    w.USE(w.feq("?COLOUR"), USE(observed.colour));
    w.USE(w.feq("?CODE"), USE(observed.code));
    w.USE(w.feq("?TYPED"), USE(observed.typed));
    w.OPEN("Controls");
    while (ACCEPT()) {
        switch (EVENT()) {
        case EVENT_Accepted:
            if (FIELD() == w.feq("?OPEN")) {
                std::string file = "data.ldf";
                if (FILEDIALOG("Pick a file", file, "Language files|*.ldf|All files|*.*",
                               FILE_KeepDir))
                    observed.file = file;
                w.setProperty(w.feq("?STRING"), PROP_Text, observed.file.str());
            } else if (FIELD() == w.feq("?HIDE")) {
                w.HIDE(w.feq("?CHECK"));
                w.DISABLE(w.feq("?DROP"));
                w.setProperty(w.feq("?PROGRESS"), PROP_ScreenText, 40);
                w.setProperty(w.feq("?STRING"), PROP_FontColor,
                              static_cast<double>(colourRGB(255, 0, 0)));
                w.setProperty(w.feq("?STRING"), PROP_Text, "Caf\xE9 cr\xE8me");
                w.setProperty(w.feq("?SHEET"), PROP_Choice, w.feq("?SHEET") + 2);
            }
            break;
        case EVENT_NewSelection:
            ++observed.newSelections;
            break;
        case EVENT_AlertKey:
            observed.alertKey = KEYCODE();
            if (KEYCODE() == MouseRight) observed.popup = POPUP("&Edit|-|~&Locked|&Delete");
            break;
        }
    }
    w.CLOSE();
}

class ControlsTest : public test::QtDisplayTest {
protected:
    void SetUp() override {
        observed = Observed{};
        registerControls();
        start(controlsMain);
        view = window("Controls");
        ASSERT_NE(view, nullptr);
    }
    WindowView* view = nullptr;
};

TEST_F(ControlsTest, WidgetsShowTheModelAndSendTheUsersInput) {
    auto* check = qobject_cast<QCheckBox*>(widget(view, "?CHECK"));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), QStringLiteral("&Checked"));
    QTest::mouseClick(check, Qt::LeftButton);
    settle();
    EXPECT_EQ(observed.checked, 1);
    EXPECT_TRUE(check->isChecked());

    auto* green = qobject_cast<QRadioButton*>(widget(view, "&Green"));
    auto* red = qobject_cast<QRadioButton*>(widget(view, "&Red"));
    ASSERT_TRUE(green && red);
    QTest::mouseClick(green, Qt::LeftButton);
    settle();
    EXPECT_EQ(observed.colour, 2);
    EXPECT_TRUE(green->isChecked());
    EXPECT_FALSE(red->isChecked());

    // Only the chosen tab's controls show; choosing the other tab tells the program.
    auto* tabs = qobject_cast<QTabWidget*>(widget(view, "?SHEET"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_TRUE(widget(view, "?CODE")->isVisible());
    EXPECT_FALSE(widget(view, "?ONSECOND")->isVisible());
    tabs->setCurrentIndex(1);
    settle();
    EXPECT_FALSE(widget(view, "?CODE")->isVisible());
    EXPECT_TRUE(widget(view, "?ONSECOND")->isVisible());
    EXPECT_EQ(observed.newSelections, 1);

    auto* drop = qobject_cast<QComboBox*>(widget(view, "?DROP"));
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->count(), 3);
    EXPECT_EQ(drop->itemText(1), QStringLiteral("Beta"));

    // Typing is reported as it happens and taken when the user moves on.
    auto* typed = qobject_cast<QLineEdit*>(widget(view, "?TYPED"));
    typed->setFocus();
    QTest::keyClicks(typed, QStringLiteral("hello"));
    QTest::keyClick(typed, Qt::Key_Tab);
    settle();
    EXPECT_EQ(rtl::clipped(observed.typed.str()), "hello");

    // Properties the program changes show at once.
    QTest::mouseClick(qobject_cast<QPushButton*>(widget(view, "?HIDE")), Qt::LeftButton);
    settle();
    EXPECT_FALSE(check->isVisible());
    EXPECT_FALSE(drop->isEnabled());
    EXPECT_EQ(qobject_cast<QProgressBar*>(widget(view, "?PROGRESS"))->value(), 40);
    auto* plain = qobject_cast<QLabel*>(widget(view, "?STRING"));
    EXPECT_EQ(plain->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Code-page text (Windows-1252 E9h, E8h) shows as the characters it stands for.
    EXPECT_EQ(plain->text(), QString::fromUtf8("Café crème"));
    EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST_F(ControlsTest, TypedTextOutsideAsciiReachesTheProgramInTheCodePage) {
    auto* typed = qobject_cast<QLineEdit*>(widget(view, "?TYPED"));
    typed->setFocus();
    // keyClicks cannot type non-ASCII text: send the key event with its text.
    QTest::sendKeyEvent(QTest::KeyAction::Click, typed, Qt::Key_unknown, QString::fromUtf8("ü"),
                        Qt::NoModifier);
    QTest::keyClick(typed, Qt::Key_Return);
    settle();
    EXPECT_EQ(rtl::clipped(observed.typed.str()), "\xFC");
}

TEST_F(ControlsTest, AlertKeysAndTheRightMouseButtonOpenAPopupMenu) {
    QWidget* code = widget(view, "?CODE");
    code->setFocus();
    QTest::keyClick(code, Qt::Key_F5);
    settle();
    EXPECT_EQ(observed.alertKey, functionKey(5));

    auto* list = qobject_cast<QTableView*>(widget(view, "?LIST"));
    ASSERT_NE(list, nullptr);
    QRect row = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, row.center());
    ASSERT_TRUE(waitFor([&] { return qobject_cast<QMenu*>(display.pendingRequest()) != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(display.pendingRequest());
    QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_FALSE(actions[2]->isEnabled());
    actions[3]->trigger();
    menu->hide();
    settle();
    EXPECT_EQ(observed.popup, 3);
    EXPECT_EQ(observed.alertKey, MouseRight);

    // A menu closed without a choice answers none.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, row.center());
    ASSERT_TRUE(waitFor([&] { return qobject_cast<QMenu*>(display.pendingRequest()) != nullptr; }));
    display.pendingRequest()->hide();
    settle();
    EXPECT_EQ(observed.popup, 0);
}

TEST_F(ControlsTest, TheFileDialogShowsTheMasksAndAnswersWithThePathOrCancel) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("words.ldf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QTest::mouseClick(qobject_cast<QPushButton*>(widget(view, "?OPEN")), Qt::LeftButton);
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<QFileDialog*>(display.pendingRequest()) != nullptr; }));
    auto* dialog = qobject_cast<QFileDialog*>(display.pendingRequest());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pick a file"));
    EXPECT_EQ(dialog->nameFilters(), (QStringList{"Language files (*.ldf)", "All files (*.*)"}));
    dialog->setDirectory(dir.path());
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("words.ldf"));
    QTest::keyClick(name, Qt::Key_Return);
    settle();
    EXPECT_EQ(QString::fromStdString(std::string(rtl::clipped(observed.file.str()))),
              QFileInfo(file).absoluteFilePath());

    observed.file = "";
    QTest::mouseClick(qobject_cast<QPushButton*>(widget(view, "?OPEN")), Qt::LeftButton);
    ASSERT_TRUE(
        waitFor([&] { return qobject_cast<QFileDialog*>(display.pendingRequest()) != nullptr; }));
    qobject_cast<QFileDialog*>(display.pendingRequest())->reject();
    settle();
    EXPECT_TRUE(rtl::clipped(observed.file.str()).empty());
}

} // namespace
} // namespace vx::qt
