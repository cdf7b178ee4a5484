// The language-file editor of the Translation Assistant maximised by the frame on the Qt
// display: the room its list gains goes to the two text columns, "Lookup Value" and
// "Replacement Value", while the one-letter hot-key columns keep their width; restored, the
// columns are as they were.
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>

#include "assistant_on_qt.h"
#include "gui/qt/dialogunits.h"
#include "tests/assistant/assistant_fixture.h"

namespace vx::qt::test {
namespace {

class EditorColumnsOnQt : public AssistantOnQt {};

TEST_F(EditorColumnsOnQt, MaximisedTheTextColumnsTakeTheRoomAndTheHotKeyColumnsKeepTheirWidth) {
    const std::string path = (root / "sample.ltf").string();
    vxta::test::writeTypeFile(
        path, {{"Print the selected invoices on the default printer of this computer",
                "Imprimer les factures choisies sur l'imprimante par defaut de cet ordinateur",
                "ToolTip"},
               {"Open", "Ouvrir", "MenuItem", "O", "O"}});
    loadAtStart(path);
    WindowView* frame = startToFrame();
    ASSERT_NE(frame, nullptr);
    // Within the offscreen screen (800 x 800), so every click lands in the frame.
    frame->frame()->resize(780, 600);
    settle();
    WindowView* editor = window("EditLangFile");
    ASSERT_NE(editor, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(editor->topWidget());
    ASSERT_NE(sub, nullptr) << "an MDI child of the frame";
    auto* list = qobject_cast<QTableView*>(widget(editor, "?LIST"));
    ASSERT_NE(list, nullptr);
    QHeaderView* header = list->horizontalHeader();
    const DialogUnits du(list->font());
    // "L" and "R" as the list's format gives them, or as narrow as a heading may be.
    const int hotKeyWidth = std::max(du.toPixelsX(12), header->minimumSectionSize());
    auto width = [&](int column) { return header->sectionSize(column); };
    // The columns together are as wide as the list shows them, the hot keys at their width.
    auto expectColumnsFill = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_NEAR(width(0) + width(1) + width(2) + width(3), list->viewport()->width(), 1);
        EXPECT_EQ(width(1), hotKeyWidth);
        EXPECT_EQ(width(3), hotKeyWidth);
        EXPECT_NEAR(width(0), width(2), 1) << "the two texts share the room alike";
    };
    expectColumnsFill("as opened");
    const int opened = width(0);

    const int titleHeight = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    systemDoubleClick(sub, QPoint(sub->width() / 2, titleHeight / 2));
    settle();
    ASSERT_TRUE(sub->isMaximized());
    EXPECT_TRUE(frame->frame()->grab().save(screenshotPath("vxta-editor-maximised.png")));
    expectColumnsFill("maximised");
    const int gained = list->viewport()->width() - (2 * opened + 2 * hotKeyWidth);
    EXPECT_GT(gained, 100) << "the maximised list is wider";
    EXPECT_NEAR(width(0), opened + gained / 2, 1);

    QWidget* childButtons = frame->frame()->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(childButtons, nullptr);
    systemClick(childButtons);
    settle();
    ASSERT_FALSE(sub->isMaximized());
    expectColumnsFill("restored");
    EXPECT_EQ(width(0), opened);
    click(editor, "?CANCELBUTTON");
}

} // namespace
} // namespace vx::qt::test
