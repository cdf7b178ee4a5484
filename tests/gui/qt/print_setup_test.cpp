// A frame's File > Print Setup (the standard action of its item), chosen as a user does
// through the menu bar: the printer set-up opens, and closing it leaves the frame as it was.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>

#include "gui/qt/framewindow.h"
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

QPrintDialog* shownPrintDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QPrintDialog*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

class PrintSetupTest : public test::QtDisplayTest {};

TEST_F(PrintSetupTest, FilePrintSetupOpensThePrinterSetUp) {
    start(frameMain);
    WindowView* frame = window("Frame");
    ASSERT_NE(frame, nullptr);
    QMenuBar* bar = frame->frame()->menuBar();
    QMenu* file = frame->menu(frame->control("&File"));
    ASSERT_NE(file, nullptr);
    test::systemClick(bar, bar->actionGeometry(file->menuAction()).center());
    ASSERT_TRUE(waitFor([&] { return file->isVisible(); }));
    QAction* setup = frame->action(frame->control("P&rint Setup..."));
    ASSERT_NE(setup, nullptr);
    test::systemClick(file, file->actionGeometry(setup).center());

    ASSERT_TRUE(waitFor([] { return shownPrintDialog() != nullptr; })) << "no printer set-up came";
    shownPrintDialog()->reject();
    settle();
    EXPECT_EQ(shownPrintDialog(), nullptr);
    EXPECT_NE(display.findWindow("Frame"), nullptr);
}

} // namespace
} // namespace vx::qt
