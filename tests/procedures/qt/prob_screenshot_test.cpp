// The project browse on the Qt display, opened from the source manager's frame over a few
// projects, as PNG files in the build folder for a person to look at: its columns, toolbar,
// buttons and the filter button in both states.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <cstdlib>
#include <filesystem>

#include "gui/qt/framewindow.h"
#include "host/vxsm_host.h"
#include "platform/data/statements.h"
#include "platform/rtl/folders.h"
#include "platform/ui/program.h"
#include "platform/ui/resource.h"
#include "qttest.h"
#include "source_manager_on_qt.h"
#include "suitedata/vxsmf.h"

namespace vx::qt {
namespace {

namespace fs = std::filesystem;

class ProBScreenshotTest : public test::SourceManagerOnQt {
protected:
    ProBScreenshotTest() { writeProjects(); }
    // The projects file where the host's data path will find it.
    void writeProjects() {
        using namespace vxsmf;
        G_PROJECTS = (root / "work" / "Projects.tps").string();
        auto& f = PROJECTS();
        data::CREATE(f);
        data::OPEN(f, data::mode::ReadWrite | data::mode::DenyNone);
        const std::pair<const char*, const char*> projects[] = {
            {"Accounts Payable", "/home/anna/projects/payables/lang/Payables.ltf"},
            {"Inventory", "/home/anna/projects/inventory/Inventory_de.ltf"},
            {"Invoicing Multi-DLL", "/srv/shared/translations/invoicing/Invoicing.ltf"},
            {"Payroll", "/home/anna/projects/payroll/Payroll.ltf"},
        };
        int id = 0;
        for (auto [name, file] : projects) {
            f.CLEAR();
            f.rec.PROID = ++id;
            f.rec.PROJECT = name;
            f.rec.RESOURCEFILENAME = file;
            data::ADD(f);
        }
        data::CLOSE(f);
    }
    QAction* menuItem(const QString& menu, const QString& text) {
        return SourceManagerOnQt::menuItem(frame, menu, text);
    }
    void dismissSplash() {
        if (WindowView* splash = display.findWindow("UT:Splash")) {
            QWidget* region = widget(splash, "?REGION");
            ASSERT_NE(region, nullptr);
            QTest::mouseClick(region, Qt::LeftButton);
            settle();
        }
    }

    WindowView* frame = nullptr;
};

TEST_F(ProBScreenshotTest, TheProjectBrowseWithItsRowsAndFilter) {
    start([] { ui::runProgram(host::vxsmProgram()); });
    frame = window("Main");
    ASSERT_NE(frame, nullptr);
    frame->frame()->resize(1000, 640);
    settle();
    dismissSplash();

    QAction* projects = menuItem(QStringLiteral("&Browse"), QStringLiteral("&Projects"));
    ASSERT_NE(projects, nullptr);
    projects->trigger();
    settle();
    WindowView* browse = window("ProB");
    ASSERT_NE(browse, nullptr);
    auto* list = qobject_cast<QTableView*>(widget(browse, "?LIST"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->rowCount(), 4);
    // Every path can be read whole: no column cuts its longest text.
    for (int column = 0; column < list->model()->columnCount(); ++column)
        EXPECT_GE(list->columnWidth(column),
                  static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column))
            << "column " << column;
    EXPECT_TRUE(frame->frame()->grab().save(test::screenshotPath("prob-rows.png")));

    // The filter on: one project listed, the button says so.
    QAction* filterButton = nullptr;
    for (QToolBar* bar : browse->topWidget()->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (a->text().contains(QStringLiteral("Filter"))) filterButton = a;
    ASSERT_NE(filterButton, nullptr);
    filterButton->trigger();
    settle();
    WindowView* filter = window("UT:FilterWindow");
    ASSERT_NE(filter, nullptr);
    QTest::keyClicks(widget(filter, "?L:FILTER"), QStringLiteral("inv"));
    QTest::mouseClick(qobject_cast<QAbstractButton*>(widget(filter, "?OK")), Qt::LeftButton);
    settle();
    EXPECT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(filterButton->text(), QStringLiteral("&Filter On"));
    EXPECT_TRUE(frame->frame()->grab().save(test::screenshotPath("prob-filtered.png")));
}

} // namespace
} // namespace vx::qt
