// The dictionary browse on the Qt display, used with the keyboard: its language-code entry
// completes from the codes as the user types, and hears the keys that only move the caret.
#include <QLineEdit>

#include "browses_on_qt.h"
#include "procedures/browse/vxsmb.h"
#include "suite_rows.h"

namespace vx::qt {
namespace {

using namespace test;
using procedures::test::addCode;
using procedures::test::addDictionary;

class DictFileOnQtTest : public test::BrowsesOnQt {
protected:
    DictFileOnQtTest() {
        vxsmf::G_COD = (root / "work" / "Codes.tps").string();
        vxsmf::G_DCT = (root / "work" / "DictFile.ldf").string();
        addCode("ger", "German");
        addCode("gre", "Greek");
        addDictionary("ger", "Open", "Öffnen");
        addDictionary("gre", "Open", "Anoixe");
    }
};

// End after a completion puts the caret at the end: a Backspace then takes back the last
// letter of the completion alone, and the look-up completes from the letters before it.
TEST_F(DictFileOnQtTest, BackspaceAfterEndTakesBackOneLetterOfTheCompletion) {
    start(vxsmb::BrowseDictFile);
    WindowView* browse = window("BrowseDictFile");
    ASSERT_NE(browse, nullptr);
    auto* code = qobject_cast<QLineEdit*>(widget(browse, "?L:LANGUAGE"));
    ASSERT_NE(code, nullptr);
    // Each key is heard before the next is pressed, as when a person types.
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        systemKey(k, modifiers);
        settle();
    };
    systemClick(code);
    key(Qt::Key_Home);
    key(Qt::Key_End, Qt::ShiftModifier);
    systemType(QStringLiteral("g"));
    settle();
    ASSERT_EQ(code->text().toStdString(), "ger");
    ASSERT_EQ(code->selectedText().toStdString(), "er") << "the completion, selected";

    key(Qt::Key_End);
    key(Qt::Key_Backspace);
    EXPECT_EQ(code->text().toStdString(), "ger");
    EXPECT_EQ(code->selectionStart(), 2);
    EXPECT_EQ(code->selectedText().toStdString(), "r");
    press(browse, "?CLOSE");
}

} // namespace
} // namespace vx::qt
