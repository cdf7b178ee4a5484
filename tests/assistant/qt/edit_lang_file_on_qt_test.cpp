// The language-file editor on the Qt display, used with mouse and keyboard: Escape while a
// cell is edited in place gives the cell back and leaves the editor open.
#include <QLineEdit>
#include <QTableView>

#include "assistant_on_qt.h"
#include "platform/rtl/ini.h"
#include "tests/assistant/assistant_fixture.h"

namespace vx::qt::test {
namespace {

using vxta::test::Entry;

class EditLangFileOnQt : public AssistantOnQt {
protected:
    // The program started on `entries`, loaded at start into the editor.
    WindowView* editorOn(const std::vector<Entry>& entries) {
        ltf = (root / "sample.ltf").string();
        vxta::test::writeTypeFile(ltf, entries);
        rtl::PUTINI("Setup", "LastFile", ltf, "vxta.INI");
        rtl::PUTINI("Setup", "LastType", "2", "vxta.INI");
        rtl::PUTINI("Setup", "Load Last Translation", "ALWAYS", "vxta.INI");
        if (!startToFrame()) return nullptr;
        WindowView* editor = window("EditLangFile");
        if (editor) rows = qobject_cast<QTableView*>(widget(editor, "?LIST"));
        return rows ? editor : nullptr;
    }
    QString cellText(int row, int column) {
        return rows->model()->index(row, column).data().toString().trimmed();
    }
    // A double click on the replacement of `row`: its cell edited in place.
    QLineEdit* editReplacement(WindowView* editor, int row) {
        systemDoubleClick(rows->viewport(),
                          rows->visualRect(rows->model()->index(row, 2)).center());
        settle();
        auto* edit = qobject_cast<QLineEdit*>(widget(editor, "?EDITINPLACESTRING"));
        return edit && edit->isVisible() ? edit : nullptr;
    }

    std::string ltf;
    QTableView* rows = nullptr;
};

TEST_F(EditLangFileOnQt, EscapeInAnEditedCellGivesTheCellBackAndKeepsTheEditor) {
    WindowView* editor = editorOn({{"Close", "Fermer"}, {"Open", "Ouvrir"}});
    ASSERT_NE(editor, nullptr);
    QLineEdit* edit = editReplacement(editor, 1);
    ASSERT_NE(edit, nullptr);
    systemKey(Qt::Key_A, Qt::ControlModifier);
    systemType(QStringLiteral("Changed"));
    settle();
    systemKey(Qt::Key_Escape);
    settle();
    ASSERT_NE(display.findWindow("EditLangFile"), nullptr) << "the editor stays";
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(cellText(1, 2), QStringLiteral("Ouvrir"));
    EXPECT_FALSE(widget(editor, "?APPLYBUTTON")->isEnabled()) << "nothing changed";
}

} // namespace
} // namespace vx::qt::test
