// The source manager's windows that the other screenshot tests leave out, opened from the
// frame as a user opens them: the data path, the language codes with their form, the project
// form, the list filter and About, as PNG files in the build folder for a person to look at.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <filesystem>

#include "gui/qt/dialogunits.h"
#include "gui/qt/framewindow.h"
#include "host/vxsm_host.h"
#include "platform/data/statements.h"
#include "platform/ui/program.h"
#include "platform/ui/resource.h"
#include "qttest.h"
#include "resources/vxsm/vxsm_resources.h"
#include "source_manager_on_qt.h"
#include "suitedata/vxsmf.h"
#include "window_checks.h"

namespace vx::qt {
namespace {

using namespace vxsmf;
using test::expectButtonsInside;
using test::expectTextsWhole;

class WalkthroughScreenshotTest : public test::SourceManagerOnQt {
protected:
    WalkthroughScreenshotTest() {
        // Where the host's data path finds them.
        G_COD = (root / "work" / "Codes.tps").string();
        auto& codes = CODES();
        data::CREATE(codes);
        data::OPEN(codes, data::mode::ReadWrite | data::mode::DenyNone);
        const std::pair<const char*, const char*> rows[] = {{"deu", "German"},
                                                            {"fra", "French (France)"},
                                                            {"nld", "Dutch"},
                                                            {"ptb", "Portuguese (Brazil)"}};
        for (auto [code, description] : rows) {
            codes.CLEAR();
            codes.rec.COD = code;
            codes.rec.DESCRIPTIONS = description;
            data::ADD(codes);
        }
        data::CLOSE(codes);
    }
    void open(const QString& menu, const QString& text) {
        QAction* item = menuItem(frame, menu, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        item->trigger();
        settle();
    }
    void shoot(const char* name) {
        EXPECT_TRUE(frame->frame()->grab().save(test::screenshotPath(QString::fromUtf8(name))));
    }
    // Every text stands inside the window at the width it was designed with (a text the
    // display widened past it makes the window wider than designed).
    void expectTextsInsideDesign(WindowView* view, std::string_view module,
                                 std::string_view window) {
        const ui::WindowSpec* spec = ui::findResource(module, window);
        ASSERT_NE(spec, nullptr) << window;
        double designed = 0;
        for (const auto& p : spec->properties())
            if (p.property == ui::PROP_Width) designed = p.value.number();
        const int right = DialogUnits(view->body()->font()).toPixelsX(designed);
        for (auto* label :
             view->body()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->isVisible() && !label->text().isEmpty()) {
                EXPECT_LE(label->geometry().right(), right) << label->text().toStdString();
            }
        }
    }

    WindowView* frame = nullptr;
};

TEST_F(WalkthroughScreenshotTest, DataPathCodesProjectFormFilterAndAbout) {
    start([] { ui::runProgram(host::vxsmProgram()); });
    frame = window("Main");
    ASSERT_NE(frame, nullptr);
    frame->frame()->resize(1000, 640);
    settle();
    if (WindowView* splash = display.findWindow("UT:Splash")) {
        QTest::mouseClick(widget(splash, "?REGION"), Qt::LeftButton);
        settle();
    }

    open(QStringLiteral("&File"), QStringLiteral("&Data Path"));
    WindowView* dataPath = window("CtlF");
    ASSERT_NE(dataPath, nullptr);
    expectButtonsInside(dataPath);
    expectTextsWhole(dataPath);
    expectTextsInsideDesign(dataPath, "vxsmb$vxsmb011", "P1$FORMWINDOW");
    shoot("vxsm-walk-datapath.png");
    click(dataPath, "?CANCEL");
    EXPECT_EQ(display.findWindow("CtlF"), nullptr);

    open(QStringLiteral("&Browse"), QStringLiteral("Language &Codes"));
    WindowView* codes = window("BrowseCODES");
    ASSERT_NE(codes, nullptr);
    auto* list = qobject_cast<QTableView*>(widget(codes, "?LIST"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->rowCount(), 4);
    expectButtonsInside(codes);
    shoot("vxsm-walk-codes.png");
    click(codes, "?CHANGE");
    WindowView* code = window("UpdateCodes");
    ASSERT_NE(code, nullptr);
    expectButtonsInside(code);
    expectTextsWhole(code);
    expectTextsInsideDesign(code, "vxsmb$vxsmb015", "P1$QUICKWINDOW");
    shoot("vxsm-walk-codes-form.png");
    click(code, "?CANCEL");
    click(codes, "?CLOSE");

    open(QStringLiteral("&Browse"), QStringLiteral("&Projects"));
    WindowView* projects = window("ProB");
    ASSERT_NE(projects, nullptr);
    click(projects, "?INSERT");
    WindowView* project = window("UT:ProF");
    ASSERT_NE(project, nullptr);
    expectButtonsInside(project);
    expectTextsWhole(project);
    expectTextsInsideDesign(project, "VXSMU$vxsmu013", "P1$FORMWINDOW");
    shoot("vxsm-walk-project-form.png");
    click(project, "?CANCEL");
    QAction* filterButton = nullptr;
    for (QToolBar* bar : projects->topWidget()->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (a->text().contains(QStringLiteral("Filter"))) filterButton = a;
    ASSERT_NE(filterButton, nullptr);
    filterButton->trigger();
    settle();
    WindowView* filter = window("UT:FilterWindow");
    ASSERT_NE(filter, nullptr);
    expectButtonsInside(filter);
    expectTextsWhole(filter);
    EXPECT_TRUE(filter->topWidget()->grab().save(test::screenshotPath("vxsm-walk-filter.png")));
    // Cancel closes the filter window, and only that.
    click(filter, "?CANCEL");
    EXPECT_EQ(display.findWindow("UT:FilterWindow"), nullptr);
    EXPECT_NE(display.findWindow("ProB"), nullptr);
    click(projects, "?CLOSE");
    EXPECT_EQ(display.findWindow("ProB"), nullptr);

    open(QStringLiteral("&Help"), QStringLiteral("&About"));
    WindowView* about = window("AboutIRF");
    ASSERT_NE(about, nullptr);
    expectTextsWhole(about);
    expectTextsInsideDesign(about, "vxsmb$vxsmb003", "P1$WINDOW");
    // The exit button shows its lion as large as the button allows.
    auto* lion = qobject_cast<QAbstractButton*>(widget(about, "?EXIT"));
    ASSERT_NE(lion, nullptr);
    EXPECT_EQ(lion->iconSize(), QSize(32, 32));
    shoot("vxsm-walk-about.png");
    click(about, "?EXIT");
    EXPECT_EQ(display.findWindow("AboutIRF"), nullptr);

    open(QStringLiteral("&Help"), QStringLiteral("S&plash"));
    WindowView* splash = window("UT:Splash");
    ASSERT_NE(splash, nullptr);
    // The program's picture shows at the size of the window's icons.
    auto* picture = qobject_cast<QLabel*>(widget(splash, "?IMAGE"));
    ASSERT_NE(picture, nullptr);
    EXPECT_GE(picture->pixmap().width(), 32);
    expectTextsWhole(splash);
    expectTextsInsideDesign(splash, "VXSMU$vxsmu010", "P1$WINDOW");
    // The title in its large font stays inside the window as designed (the region covers it).
    QWidget* title = widget(splash, "?TITLE");
    QWidget* region = widget(splash, "?REGION");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(region, nullptr);
    EXPECT_LE(title->geometry().right(), region->geometry().right());
    EXPECT_TRUE(splash->topWidget()->grab().save(test::screenshotPath("vxsm-walk-splash.png")));
}

// Every window the libraries declare, opened as designed over the host's frame.
TEST_F(WalkthroughScreenshotTest, EveryDeclaredWindowShowsItsTextsWhole) {
    resources::registerVxsmResources();
    test::collectDeclaredWindows("VXSM", "vxsm001");
    ASSERT_GT(test::declaredWindows().size(), 20u);
    start([] { test::openDeclaredWindows("vxsm001", "P1$APPFRAME"); });
    test::checkDeclaredWindows([this](const std::string& key) { return window(key); },
                               [this] { settle(); });
}

} // namespace
} // namespace vx::qt
