// The language-file editor's size as the translator leaves it: closed while maximised it comes
// back maximised, also after the program was started again, and restored it has the size and
// place the translator gave it, its buttons within the frame.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>

#include "assistant_on_qt.h"
#include "platform/rtl/ini.h"
#include "tests/assistant/assistant_fixture.h"

namespace vx::qt::test {
namespace {

class EditorSizeOnQt : public AssistantOnQt {
protected:
    // A language file that the program loads at start and opens in its editor.
    void SetUp() override {
        const std::string path = (root / "sample.ltf").string();
        vxta::test::writeTypeFile(path, {{"Open", "Ouvrir", "MenuItem", "O", "O"},
                                         {"Disk full", "Disque plein", "Message"}});
        rtl::PUTINI("Setup", "LastFile", path, "vxta.INI");
        rtl::PUTINI("Setup", "LastType", "2", "vxta.INI");
        rtl::PUTINI("Setup", "Load Last Translation", "ALWAYS", "vxta.INI");
    }
    QMdiSubWindow* editorWindow() {
        if (!waitFor([&] { return display.findWindow("EditLangFile") != nullptr; })) return nullptr;
        editor = display.findWindow("EditLangFile");
        return qobject_cast<QMdiSubWindow*>(editor->topWidget());
    }
    // Every part of the window, its buttons too, within the frame's area.
    void expectWithinFrame(QMdiSubWindow* sub, WindowView* frame) {
        QWidget* area = frame->frame()->mdiArea()->viewport();
        EXPECT_TRUE(area->rect().contains(sub->geometry()))
            << sub->x() << "," << sub->y() << " " << sub->width() << "x" << sub->height() << " in "
            << area->width() << "x" << area->height();
        for (const char* button : {"?APPLYBUTTON", "?CANCELBUTTON"}) {
            QWidget* w = widget(editor, button);
            ASSERT_NE(w, nullptr);
            const QRect at(w->mapTo(area, QPoint()), w->size());
            EXPECT_TRUE(area->rect().contains(at)) << button;
        }
    }

    WindowView* editor = nullptr;
};

TEST_F(EditorSizeOnQt, ClosedMaximisedTheEditorComesBackMaximisedAndRestoresToTheUsersSize) {
    WindowView* frame = startToFrame();
    ASSERT_NE(frame, nullptr);
    QMdiSubWindow* sub = editorWindow();
    ASSERT_NE(sub, nullptr);
    const int titleHeight = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    // The translator's own size: the lower right corner dragged.
    const QPoint corner(sub->width() - 2, sub->height() - 2);
    systemDrag(sub, corner, corner + QPoint(30, 20));
    settle();
    const QRect users = sub->geometry();

    // Maximised by a double click on its title bar, closed with Exit, the program ended.
    systemDoubleClick(sub, QPoint(sub->width() / 2, titleHeight / 2));
    settle();
    ASSERT_TRUE(sub->isMaximized());
    systemClick(widget(editor, "?CANCELBUTTON"));
    ASSERT_TRUE(waitFor([&] { return display.findWindow("EditLangFile") == nullptr; }));
    stop();

    // Started again: the editor opens maximised, within the frame.
    frame = startToFrame();
    ASSERT_NE(frame, nullptr);
    sub = editorWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(frame->frame()->grab().save(screenshotPath("vxta-editor-reopened.png")));
    EXPECT_TRUE(sub->isMaximized());
    expectWithinFrame(sub, frame);

    // Restored with the middle of the child's buttons in the frame's menu bar: the
    // translator's size and place.
    QWidget* childButtons = frame->frame()->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(childButtons, nullptr);
    systemClick(childButtons);
    settle();
    ASSERT_FALSE(sub->isMaximized());
    EXPECT_NEAR(sub->x(), users.x(), 3);
    EXPECT_NEAR(sub->y(), users.y(), 3);
    EXPECT_NEAR(sub->width(), users.width(), 3);
    EXPECT_NEAR(sub->height(), users.height(), 3);
    expectWithinFrame(sub, frame);
    systemClick(widget(editor, "?CANCELBUTTON"));
    settle();
    stop();
}

} // namespace
} // namespace vx::qt::test
