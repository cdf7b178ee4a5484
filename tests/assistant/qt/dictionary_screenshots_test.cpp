// Screenshots of the dictionary windows on the Qt display, written into the build folder: the
// dictionary editor with rows of one language code stored in either case, its entry form,
// and the differences window of a synchronisation with a row on each side.
#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "assistant/procedures.h"
#include "assistant_on_qt.h"
#include "gui/qt/framewindow.h"
#include "platform/ui/display.h"
#include "platform/ui/program.h"
#include "platform/ui/resource.h"
#include "qttest.h"
#include "tests/assistant/assistant_fixture.h"

namespace vx::qt::test {
namespace {

namespace fs = std::filesystem;

// Builds dictionary rows and walks the program through its dictionary windows, saving a screenshot
// of each. The test writes a dictionary and a language file, points the INI at the dictionary and
// the "fra" language, and has the language file loaded at start, so the language editor is already
// open once the frame comes. From the frame's menu it opens the dictionary editor, then its entry
// form through "?CHANGE", cancels and closes both. It then asks the language editor to synchronise
// with the dictionary, answers the message box and shows the differences window.
vxta::DctRecord dct(std::string language, std::string lookup, std::string luHotKey,
                    std::string replacement, std::string repHotKey, std::int32_t added) {
    vxta::DctRecord r;
    r.LANGUAGE = language;
    r.LOOKUP = lookup;
    r.LUHOTKEY = luHotKey;
    r.REPLACEMENT = replacement;
    r.REPHOTKEY = repHotKey;
    r.ADDED = added;
    return r;
}

class DictionaryScreenshots : public AssistantOnQt {
protected:
    // Waits until the display's pending request is a message box, then returns it; if the wait
    // gives up, the cast gives null, which the caller's assertion reports.
    QMessageBox* messageBox() {
        waitFor([&] { return qobject_cast<QMessageBox*>(display.pendingRequest()) != nullptr; });
        return qobject_cast<QMessageBox*>(display.pendingRequest());
    }
};

TEST_F(DictionaryScreenshots, EditorWithRowsItsFormAndTheSynchronisation) {
    const std::int32_t day = 81000; // 4 October 2022
    std::string dict = (root / "french.ldf").string();
    // Nine rows: eight carry "fra" in three spellings of case and one is "deu", so a list that
    // ignores case shows eight and leaves the German row out.
    vxta::test::writeDictionary(
        dict, {dct("fra", "Close", "C", "Fermer", "F", day),
               dct("FRA", "Open", "O", "Ouvrir", "O", day + 1),
               dct("fra", "Print the file on the default printer", "P",
                   "Imprimer le fichier sur l'imprimante par d\xE9"
                   "faut",
                   "I", day + 2),
               dct("FRA", "Save", "S", "Enregistrer", "E", day + 3),
               dct("Fra", "Save the file", "", "Enregistrer le fichier", "", day + 3),
               dct("fra", "Disk full", "", "Disque plein", "", day + 4),
               dct("fra", "File saved", "", "Fichier sauvegard\xE9", "", day + 5),
               dct("fra", "Records", "", "Fiches", "", day + 6),
               dct("deu", "Save", "S", "Speichern", "S", day)});
    std::string path = (root / "sample.ltf").string();
    // Some lookups are in both files with other replacements ("Save" is "Sauver" here and
    // "Enregistrer" in the dictionary); "Quit" is only here and "Close" only in the dictionary, so
    // the synchronisation has differences to list.
    vxta::test::writeTypeFile(path, {{"Open", "Ouvrir", "MenuItem", "O", "O"},
                                     {"Save", "Sauver", "MenuItem", "S", "S"},
                                     {"Records", "Enregistrements", "String"},
                                     {"Disk full", "Disque satur\xE9", "Message"},
                                     {"Quit", "Quitter", "MenuItem", "Q", "Q"}});
    rtl::PUTINI("Setup", "Dict File", dict, "vxta.INI");
    rtl::PUTINI("Setup", "sLanguage", "fra", "vxta.INI");
    // With the file loaded at start, the language editor is open when the frame is, and the later
    // window("EditLangFile") lookup needs that.
    loadAtStart(path);
    WindowView* frame = startToFrame();
    ASSERT_NE(frame, nullptr);
    WindowView* langEditor = window("EditLangFile");
    ASSERT_NE(langEditor, nullptr);

    QAction* editDictionary = menuItem(frame, QStringLiteral("&Edit Dictionary File"));
    ASSERT_NE(editDictionary, nullptr);
    editDictionary->trigger();
    settle();
    WindowView* editor = window("EditDictFile");
    ASSERT_NE(editor, nullptr);
    auto* list = qobject_cast<QTableView*>(widget(editor, "?Browse:1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->rowCount(), 8); // every "fra", whatever its case
    EXPECT_TRUE(frame->frame()->grab().save(screenshotPath("vxta-dictionary-editor.png")));

    click(editor, "?CHANGE");
    WindowView* form = window("UpdateDictFile");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(frame->frame()->grab().save(screenshotPath("vxta-dictionary-form.png")));
    click(form, "?CANCEL");
    click(editor, "?CLOSE");

    click(langEditor, "?AUTODICTBUTTON");
    QMessageBox* ask = messageBox();
    ASSERT_NE(ask, nullptr);
    // Relies on OK being the box's first button.
    QTest::mouseClick(ask->buttons()[0], Qt::LeftButton); // OK
    settle();
    WindowView* sync = window("SyncDifferencesWindow");
    ASSERT_NE(sync, nullptr);
    click(sync, "?ADDRIGHT"); // the first difference goes to the language file
    // The differences window is a top-level window, not part of the frame's grab, so over() paints
    // it onto the frame where the desktop shows it.
    EXPECT_TRUE(over(frame, sync).save(screenshotPath("vxta-sync-differences.png")));
    click(sync, "?CANCELBUTTON");
    stop();
}

} // namespace
} // namespace vx::qt::test
