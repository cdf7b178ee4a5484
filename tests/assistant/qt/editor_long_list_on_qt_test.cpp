// The language-file editor over a long language file on the Qt display: the scroll bar's
// thumb dragged with the mouse to the middle and to the end shows the entries there and stays
// where it was let go. The file of 30,000 entries is written once for the test program.
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <cstdio>
#include <string>
#include <vector>

#include "assistant_on_qt.h"
#include "platform/rtl/ini.h"
#include "tests/assistant/assistant_fixture.h"

namespace vx::qt::test {
namespace {

constexpr int kEntries = 30'000;

class EditorLongListOnQt : public AssistantOnQt {
protected:
    static void SetUpTestSuite() {
        folder_ = new data::test::TempFolder;
        std::vector<vxta::test::Entry> entries;
        entries.reserve(kEntries);
        for (int n = 1; n <= kEntries; ++n) {
            char text[24];
            std::snprintf(text, sizeof text, "Entry %05d", n);
            entries.push_back({text, "Eintrag " + std::to_string(n), "String"});
        }
        vxta::test::writeTypeFile(master(), entries);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static std::string master() { return folder_->file("long.ltf"); }

    // The number of the entry on a row of the list, 0 while the row shows nothing.
    static int entryOn(QTableView* list, int row) {
        const QString text = cellText(list, row);
        return text.startsWith(QStringLiteral("Entry ")) ? text.mid(6).toInt() : 0;
    }

private:
    static inline data::test::TempFolder* folder_ = nullptr;
};

TEST_F(EditorLongListOnQt, TheThumbDraggedToTheMiddleOrTheEndShowsTheEntriesThere) {
    rtl::PUTINI("Setup", "LastFile", master(), "vxta.INI");
    rtl::PUTINI("Setup", "LastType", "2", "vxta.INI");
    rtl::PUTINI("Setup", "Load Last Translation", "ALWAYS", "vxta.INI");
    WindowView* frame = startToFrame();
    ASSERT_NE(frame, nullptr);
    WindowView* editor = window("EditLangFile");
    ASSERT_NE(editor, nullptr);
    auto* list = qobject_cast<QTableView*>(widget(editor, "?LIST"));
    ASSERT_NE(list, nullptr);
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(entryOn(list, topRow(list)), 1);

    dragThumb(bar, 0.5);
    settle();
    EXPECT_NEAR(double(bar->value()) / bar->maximum(), 0.5, 0.05) << "the thumb stays there";
    EXPECT_NEAR(entryOn(list, topRow(list)), kEntries / 2, kEntries / 20)
        << "the middle of the file";

    dragThumb(bar, 1.0);
    settle();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(entryOn(list, lastWholeRow(list)), kEntries) << "the end of the file";
    click(editor, "?CANCELBUTTON");
}

} // namespace
} // namespace vx::qt::test
