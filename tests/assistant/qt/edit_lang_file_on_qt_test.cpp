// The language-file editor on the Qt display, used with mouse and keyboard: Escape while a
// cell is edited in place gives the cell back and leaves the editor open; after a save the
// editor shows what the file holds, entries the file's key refused taken out.
#include <QLineEdit>
#include <QMessageBox>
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
        loadAtStart(ltf);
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

// Two entries of the file are read as the same String entry (a type the program does not
// know reads as String); the save keeps one of each, and so does the editor.
TEST_F(EditLangFileOnQt, AfterASaveTheEditorShowsWhatTheFileHolds) {
    WindowView* editor = editorOn({{"Close", "Fermer"},
                                   {"Close", "", "Unknown"},
                                   {"Open", "Ouvrir"},
                                   {"Open", "", "Other"},
                                   {"Save", "Enregistrer"}});
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(rows->model()->rowCount(), 5);
    QLineEdit* edit = editReplacement(editor, 4);
    ASSERT_NE(edit, nullptr);
    systemKey(Qt::Key_A, Qt::ControlModifier);
    systemType(QStringLiteral("Sauver"));
    systemKey(Qt::Key_Return);
    settle();
    systemClick(widget(editor, "?APPLYBUTTON"));
    ASSERT_TRUE(waitFor([&] { return qobject_cast<QMessageBox*>(display.pendingRequest()); }));
    EXPECT_TRUE(qobject_cast<QMessageBox*>(display.pendingRequest())
                    ->text()
                    .contains(QStringLiteral("Error appending LangFile:")));
    systemKey(Qt::Key_Return);
    settle();

    const std::vector<Entry> held = vxta::test::readTypeFile(ltf);
    EXPECT_EQ(held.size(), 3u);
    ASSERT_EQ(rows->model()->rowCount(), static_cast<int>(held.size()));
    for (int r = 0; r < rows->model()->rowCount(); ++r)
        EXPECT_EQ(cellText(r, 0).toStdString(), held[static_cast<std::size_t>(r)].lookup);
    auto* records = qobject_cast<QLineEdit*>(widget(editor, "?RECORDSINQUEUE"));
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->text().trimmed(), QStringLiteral("3"));
}

} // namespace
} // namespace vx::qt::test
