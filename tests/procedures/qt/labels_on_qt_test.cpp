// The label map's form on the Qt display, used with the keyboard: the recall key brings back
// the label saved last.
#include <QPlainTextEdit>

#include "browses_on_qt.h"
#include "procedures/browse/vxsmb.h"

namespace vx::qt {
namespace {

using namespace test;

class LabelsOnQtTest : public test::BrowsesOnQt {
protected:
    LabelsOnQtTest() { vxsmf::G_LABELS = (root / "work" / "Labels.tps").string(); }
    // The browse's Add pressed: the form.
    WindowView* insert(WindowView* browse) {
        press(browse, "?INSERT");
        return window("UpdateLabels");
    }
};

TEST_F(LabelsOnQtTest, TheRecallKeyBringsBackTheLabelSavedLast) {
    start(vxsmb::BrowseLabels);
    WindowView* browse = window("BrowseLabels");
    ASSERT_NE(browse, nullptr);
    WindowView* form = insert(browse);
    ASSERT_NE(form, nullptr);
    systemType(QStringLiteral("RecallMe"));
    press(form, "?OK");
    ASSERT_EQ(display.findWindow("UpdateLabels"), nullptr);

    form = insert(browse);
    ASSERT_NE(form, nullptr);
    auto* label = qobject_cast<QPlainTextEdit*>(widget(form, "?LAB:LABEL"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->toPlainText().toStdString(), "");
    systemKey(Qt::Key_Apostrophe, Qt::ControlModifier);
    settle();
    EXPECT_EQ(label->toPlainText().toStdString(), "RecallMe");
    press(form, "?CANCEL");
    press(browse, "?CLOSE");
}

} // namespace
} // namespace vx::qt
