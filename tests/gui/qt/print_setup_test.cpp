// A frame's File > Print Setup (the standard action of its item), chosen as a user does
// through the menu bar: the printer set-up opens with the printer, the paper and the
// orientation; OK keeps what was chosen for printing, Cancel leaves it, and the frame stays.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrinter>

#include "gui/qt/framewindow.h"
#include "gui/qt/printsetup.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "qttest.h"

namespace vx::qt {
namespace {

using namespace vx::ui;

void frameMain() {
    registerResources(
        "qtprintsetup",
        {application("FRAME", "Frame")
             .at(0, 0, 300, 160)
             .menubar(
                 {menu("&File", {item("P&rint Setup...").msg("Setup Printer").std(STD_PrintSetup),
                                 item("E&xit").equate("?EXIT")})})});
    Window w = loadWindow("qtprintsetup", "FRAME");
    w.OPEN("Frame");
    while (ACCEPT())
        if (EVENT() == EVENT_Accepted && FIELD() == w.feq("?EXIT")) break;
    w.CLOSE();
}

// The dialog that came, whatever class draws it.
QDialog* shownDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

QAbstractButton* buttonNamed(QWidget* in, const QString& text) {
    for (auto* b : in->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().remove(QLatin1Char('&')) == text) return b;
    return nullptr;
}

class PrintSetupTest : public test::QtDisplayTest {
protected:
    // File > Print Setup with the mouse.
    QDialog* openPrintSetup() {
        start(frameMain);
        WindowView* frame = window("Frame");
        if (!frame) return nullptr;
        QMenuBar* bar = frame->frame()->menuBar();
        QMenu* file = frame->menu(frame->control("&File"));
        if (!file) return nullptr;
        test::systemClick(bar, bar->actionGeometry(file->menuAction()).center());
        if (!waitFor([&] { return file->isVisible(); })) return nullptr;
        QAction* setup = frame->action(frame->control("P&rint Setup..."));
        if (!setup) return nullptr;
        test::systemClick(file, file->actionGeometry(setup).center());
        waitFor([] { return shownDialog() != nullptr; });
        return shownDialog();
    }
};

TEST_F(PrintSetupTest, FilePrintSetupSetsUpThePrinterPaperAndOrientationWithOk) {
    QDialog* dialog = openPrintSetup();
    ASSERT_NE(dialog, nullptr) << "no printer set-up came";
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Print Setup"));
    // A set-up: OK, and nothing that prints or chooses pages to print.
    EXPECT_NE(buttonNamed(dialog, QStringLiteral("OK")), nullptr);
    EXPECT_EQ(buttonNamed(dialog, QStringLiteral("Print")), nullptr);
    const auto boxes = dialog->findChildren<QComboBox*>();
    ASSERT_GE(boxes.size(), 2) << "a printer and a paper to choose";
    EXPECT_GT(boxes[0]->count(), 0);
    EXPECT_GT(boxes[1]->count(), 0);
    QAbstractButton* landscape = buttonNamed(dialog, QStringLiteral("Landscape"));
    ASSERT_NE(landscape, nullptr);
    EXPECT_TRUE(dialog->grab().save(test::screenshotPath("print-setup.png")));

    // Landscape, confirmed with OK: what printing uses from now on.
    test::systemClick(landscape);
    test::systemClick(buttonNamed(dialog, QStringLiteral("OK")));
    settle();
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_EQ(sharedPrinter().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_NE(display.findWindow("Frame"), nullptr);

    sharedPrinter().setPageOrientation(QPageLayout::Portrait); // for the tests after this one
}

TEST_F(PrintSetupTest, CancelledThePrinterSetUpStaysAsItWas) {
    sharedPrinter().setPageOrientation(QPageLayout::Portrait);
    QDialog* dialog = openPrintSetup();
    ASSERT_NE(dialog, nullptr) << "no printer set-up came";
    QAbstractButton* landscape = buttonNamed(dialog, QStringLiteral("Landscape"));
    ASSERT_NE(landscape, nullptr);
    test::systemClick(landscape);
    QAbstractButton* cancel = buttonNamed(dialog, QStringLiteral("Cancel"));
    ASSERT_NE(cancel, nullptr);
    test::systemClick(cancel);
    settle();
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_EQ(sharedPrinter().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_NE(display.findWindow("Frame"), nullptr);
}

} // namespace
} // namespace vx::qt
