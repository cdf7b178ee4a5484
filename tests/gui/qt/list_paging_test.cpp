// A browse over more records than its list holds at once, on the Qt display with input through
// the window system: Ctrl+End and End, Ctrl+Home and Home, and the scroll bar's thumb dragged
// to either end reach the first and last record.
#include <QScrollBar>
#include <QTableView>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "gui/qt/listmodel.h"
#include "platform/data/statements.h"
#include "qttest.h"
#include "sample/sample_program.h"

namespace vx::qt {
namespace {

namespace sample = vx::abc::sample;
constexpr int kProjects = 2000;

std::string nameOf(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "P%06d", n);
    return name;
}

class ListPagingTest : public test::QtDisplayTest {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxpaging-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        sample::globals().projectFile = (folder_ / "projects.tps").string();
        sample::globals().itemFile = (folder_ / "items.tps").string();
        sample::registerSampleResources();
        sample::initManagers();
        auto& p = sample::projectFile();
        data::CREATE(p);
        data::OPEN(p, 0x42);
        data::STREAM(p);
        for (int i = 0; i < kProjects; ++i) {
            p.CLEAR();
            p.rec.ID = i + 1;
            p.rec.NAME = nameOf((i * 7) % kProjects);
            data::ADD(p);
        }
        data::FLUSH(p);
        data::CLOSE(p);
        data::CREATE(sample::itemFile());
    }
    void TearDown() override {
        stop();
        sample::killManagers();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // The name on the highlighted row.
    std::string highlighted(QTableView* list) {
        auto* model = qobject_cast<ListModel*>(list->model());
        return std::string(rtl::trimmed(model->cellText(list->currentIndex().row(), 1)));
    }
    // The project browse started, its list; null when it did not open.
    QTableView* openList() {
        start(sample::BrowseProjects);
        WindowView* browse = window("Browse Projects");
        return browse ? qobject_cast<QTableView*>(widget(browse, "?LIST")) : nullptr;
    }
    // The name on the row at the top of the list, blank while its page has not come.
    std::string topName(QTableView* list) {
        auto* model = qobject_cast<ListModel*>(list->model());
        return std::string(rtl::trimmed(model->cellText(list->rowAt(0), 1)));
    }
    std::filesystem::path folder_;
};

TEST_F(ListPagingTest, KeysAndTheThumbReachTheFirstAndLastRecord) {
    QTableView* list = openList();
    ASSERT_NE(list, nullptr);
    test::systemClick(list->viewport(), list->visualRect(list->model()->index(0, 1)).center());
    settle();
    const std::string first = nameOf(0);
    const std::string last = nameOf(kProjects - 1);
    ASSERT_EQ(highlighted(list), first);

    struct Move {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const std::string& reaches;
    };
    for (const Move& move : {Move{Qt::Key_End, Qt::ControlModifier, last},
                             Move{Qt::Key_Home, Qt::ControlModifier, first},
                             Move{Qt::Key_End, {}, last}, Move{Qt::Key_Home, {}, first}}) {
        SCOPED_TRACE(move.reaches);
        ASSERT_TRUE(test::systemKey(move.key, move.modifiers));
        settle();
        EXPECT_EQ(highlighted(list), move.reaches);
    }

    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    test::systemDrag(bar, test::scrollThumb(bar).center(),
                     QPoint(bar->width() / 2, bar->height() - 1));
    settle();
    EXPECT_EQ(highlighted(list), last);
    test::systemDrag(bar, test::scrollThumb(bar).center(), QPoint(bar->width() / 2, 0));
    settle();
    EXPECT_EQ(highlighted(list), first);
}

// The thumb dragged part of the way shows the records at that part of the file, and stays
// where the user let it go.
TEST_F(ListPagingTest, TheThumbDraggedToAnyPlaceShowsTheRecordsThere) {
    QTableView* list = openList();
    ASSERT_NE(list, nullptr);
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    for (double place : {0.5, 0.25, 0.75}) {
        SCOPED_TRACE(place);
        test::dragThumb(bar, place);
        settle();
        const std::string top = topName(list);
        ASSERT_EQ(top.size(), 7u) << "the rows there are shown";
        const int row = std::stoi(top.substr(1));
        EXPECT_NEAR(row, place * kProjects, kProjects / 10);
        EXPECT_NEAR(double(bar->value()) / bar->maximum(), place, 0.1) << "the thumb stays";
    }
}

} // namespace
} // namespace vx::qt
