// The language-file browse over a long file on the Qt display, moved through as a user does:
// the scroll bar's thumb dragged with the mouse, the wheel turned over the list. The file of
// 30,000 entries is written once for the test program; each test works on a copy.
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/data/statements.h"
#include "qttest.h"
#include "source_manager_on_qt.h"
#include "suitedata/vxsmf.h"
#include "tests/platform/data/temp_folder.h"

namespace vx::qt {
namespace {

namespace fs = std::filesystem;
using namespace vxsmf;

constexpr int kEntries = 30'000;

std::string entryText(int n) {
    char text[24];
    std::snprintf(text, sizeof text, "Entry %05d", n);
    return text;
}

class LongLanguageFileOnQt : public test::SourceManagerOnQt {
protected:
    static void SetUpTestSuite() {
        folder_ = new data::test::TempFolder;
        G_LANGFILE = master();
        auto& f = LANGFILE();
        data::CREATE(f);
        data::OPEN(f, data::mode::ReadWrite | data::mode::DenyNone);
        data::STREAM(f);
        for (int n = 1; n <= kEntries; ++n) {
            f.CLEAR();
            f.rec.LOOKUP = entryText(n);
            f.rec.REPLACEMENT = "Eintrag " + std::to_string(n);
            f.rec.ENTRYTYPE = "String";
            data::ADD(f);
        }
        data::FLUSH(f);
        data::CLOSE(f);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static std::string master() { return folder_->file("long.ltf"); }

    // BrowseLTF over a copy of the long file, on a thread of its own as the project browse
    // starts it; the list sized as `size`.
    QTableView* openBrowse(QSize size = {780, 480}) {
        fs::current_path(root / "work");
        languageFile_ = (root / "work" / "long.ltf").string();
        fs::copy_file(master(), languageFile_);
        startLanguageFileBrowse("Long", languageFile_);
        browse_ = window("BrowseLTF");
        if (!browse_) return nullptr;
        browse_->topWidget()->resize(size);
        settle();
        return qobject_cast<QTableView*>(widget(browse_, "?BROWSE:1"));
    }
    // The number of the entry on a row of the list, 0 while the row shows nothing.
    static int entryOn(QTableView* list, int row) {
        const QString text = test::cellText(list, row);
        return text.startsWith(QStringLiteral("Entry ")) ? text.mid(6).toInt() : 0;
    }
    static int topEntry(QTableView* list) { return entryOn(list, test::topRow(list)); }
    static int lastShownEntry(QTableView* list) { return entryOn(list, test::lastWholeRow(list)); }

    WindowView* browse_ = nullptr;

private:
    static inline data::test::TempFolder* folder_ = nullptr;
    std::string languageFile_;
};

TEST_F(LongLanguageFileOnQt, TheThumbDraggedToTheMiddleOrTheEndShowsTheEntriesThere) {
    QTableView* list = openBrowse();
    ASSERT_NE(list, nullptr);
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible()) << "a list longer than it shows has a scroll bar";
    EXPECT_EQ(topEntry(list), 1);

    test::dragThumb(bar, 0.5);
    settle();
    EXPECT_NEAR(topEntry(list), kEntries / 2, kEntries / 20) << "the middle of the file";
    EXPECT_NEAR(double(bar->value()) / bar->maximum(), 0.5, 0.05) << "the thumb stays there";

    test::dragThumb(bar, 1.0);
    settle();
    EXPECT_EQ(lastShownEntry(list), kEntries) << "the end of the file";

    test::dragThumb(bar, 0.0);
    settle();
    EXPECT_EQ(topEntry(list), 1);
}

TEST_F(LongLanguageFileOnQt, AWheelNotchMovesAFewRowsEitherWay) {
    // Taller than the rows a page-loaded list held: it still scrolls.
    QTableView* list = openBrowse({780, 780});
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    const int notch = QApplication::wheelScrollLines();
    EXPECT_EQ(topEntry(list), 1);
    EXPECT_GT(lastShownEntry(list), 30) << "the list fills its height with rows";

    test::systemWheel(list->viewport(), -1);
    settle();
    EXPECT_EQ(topEntry(list), 1 + notch);
    test::systemWheel(list->viewport(), -1);
    settle();
    EXPECT_EQ(topEntry(list), 1 + 2 * notch);
    test::systemWheel(list->viewport(), 2);
    settle();
    EXPECT_EQ(topEntry(list), 1);
    test::systemWheel(list->viewport(), 1);
    settle();
    EXPECT_EQ(topEntry(list), 1) << "a notch up at the top stays at the top";
}

} // namespace
} // namespace vx::qt
