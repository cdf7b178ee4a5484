// The dictionary browse over a long dictionary on the Qt display, maximised by its frame: the
// list fills the room with rows, shows a scroll bar and follows the wheel, as it does when
// restored. The dictionary of 30,002 rows is written once for the test program; each test
// works on a copy.
#include <QApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/data/dictionary_owner.h"
#include "platform/data/statements.h"
#include "suitedata/records.h"
#include "tests/platform/data/temp_folder.h"
#include "vxev_on_qt.h"

namespace vx::qt {
namespace {

constexpr int kRows = 30'002;

class DictionaryBrowseOnQt : public test::VxevOnQt {
protected:
    static void SetUpTestSuite() {
        folder_ = new data::test::TempFolder;
        data::RecordFile<suitedata::DictFileRecord> dict(suitedata::dictFileLayout(),
                                                         data::fixedName(master()),
                                                         [] { return data::dictionaryOwner(); });
        data::CREATE(dict);
        data::OPEN(dict, 0x42);
        data::STREAM(dict);
        for (int n = 1; n <= kRows; ++n) {
            char word[16];
            std::snprintf(word, sizeof word, "Word %05d", n);
            dict.CLEAR();
            dict.rec.LANGUAGE = "deu";
            dict.rec.LOOKUP = word;
            dict.rec.REPLACEMENT = std::string("Wort ") + (word + 5);
            data::ADD(dict);
        }
        data::FLUSH(dict);
        data::CLOSE(dict);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static std::string master() { return folder_->file("DictFile.ldf"); }

    void SetUp() override {
        const std::filesystem::path work = std::getenv("VX_WORK_DIR");
        std::filesystem::create_directories(work);
        std::filesystem::copy_file(master(), work / "DictFile.ldf");
        // As large as the offscreen screen allows, so every click lands in the frame.
        ASSERT_NO_FATAL_FAILURE(startWithoutSplash(QSize(780, 760)));
    }
    // The number of the word on a row of the list, 0 while the row shows nothing.
    static int wordOn(QTableView* list, int row) {
        const QString text = test::cellText(list, row, 1);
        return text.startsWith(QStringLiteral("Word ")) ? text.mid(5).toInt() : 0;
    }
    static int topWord(QTableView* list) { return wordOn(list, test::topRow(list)); }
    static int lastShownWord(QTableView* list) { return wordOn(list, test::lastWholeRow(list)); }

private:
    static inline data::test::TempFolder* folder_ = nullptr;
};

TEST_F(DictionaryBrowseOnQt, MaximisedTheListFillsItsRoomShowsAScrollBarAndFollowsTheWheel) {
    chooseMenu(QStringLiteral("&Dictionary"), QStringLiteral("&Edit Dictionary File"));
    WindowView* browse = window("BrowseDictionary");
    ASSERT_NE(browse, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(browse->topWidget());
    ASSERT_NE(sub, nullptr);
    auto* list = qobject_cast<QTableView*>(widget(browse, "?Browse:1"));
    ASSERT_NE(list, nullptr);
    const int notch = QApplication::wheelScrollLines();

    const int titleHeight = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    test::systemDoubleClick(sub, QPoint(sub->width() / 2, titleHeight / 2));
    settle();
    ASSERT_TRUE(sub->isMaximized());
    save(frame->topWidget(), "vxev-dictionary-maximised.png");
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_EQ(topWord(list), 1);
    const int shown = lastShownWord(list);
    EXPECT_GT(shown, 30) << "every row the list has room for shows a word";
    EXPECT_EQ(shown, list->viewport()->height() / list->verticalHeader()->defaultSectionSize());

    test::systemWheel(list->viewport(), -10);
    settle();
    EXPECT_EQ(topWord(list), 1 + 10 * notch);
    EXPECT_EQ(lastShownWord(list), shown + 10 * notch);

    // Restored, the same list still scrolls.
    QWidget* childButtons = frame->frame()->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(childButtons, nullptr);
    test::systemClick(childButtons);
    settle();
    ASSERT_FALSE(sub->isMaximized());
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    const int top = topWord(list);
    EXPECT_GT(top, 0);
    test::systemWheel(list->viewport(), 1);
    settle();
    EXPECT_EQ(topWord(list), std::max(1, top - notch));
    clickButton(browse, "?CLOSE");
}

} // namespace
} // namespace vx::qt
