// The source manager's interface-language file on the Qt display, the program driven as a user
// drives it: a text the program puts into a window once the window is open shows its
// translation when the file has one and is collected when it lacks one; a message made of a
// fixed text and the user's data collects the fixed text only. The file is read back once
// the program has ended.
#include <QFileDialog>
#include <QLineEdit>
#include <algorithm>

#include "browses_on_qt.h"
#include "gui/qt/framewindow.h"
#include "host/vxsm_host.h"
#include "platform/rtl/ini.h"
#include "platform/ui/program.h"
#include "tests/engine/engine_files_support.h"

namespace vx::qt {
namespace {

using namespace test;
using engine::test::collectedStartingWith;
using engine::test::TypeEntry;

// Sets the interface language to OTH with de_VXSM.ltf as its file, and writes one project, Alpha,
// whose own language file holds Hello. Each test then writes the interface file's translations
// itself through startProgram.
class InterfaceLanguageOnQtTest : public BrowsesOnQt {
protected:
    InterfaceLanguageOnQtTest() {
        languageFile = (root / "work" / "de_VXSM.ltf").string();
        rtl::PUTINI("Setup", "UserLanguage", "OTH", "VXSM.INI");
        rtl::PUTINI("Setup", "VxsmLF", languageFile, "VXSM.INI");
        projectFile = (root / "work" / "alpha.ltf").string();
        writeProjects({{"Alpha", projectFile}});
        writeLanguageFile(projectFile, {"Hello"});
    }
    // The translations are written before the program starts, then the test waits for the frame; a
    // splash window, when one is shown, is dismissed by a click on its region.
    void startProgram(const std::vector<TypeEntry>& translations) {
        engine::test::writeTypes(languageFile, translations);
        start([] { ui::runProgram(host::vxsmProgram()); });
        frame = window("Main");
        ASSERT_NE(frame, nullptr);
        if (WindowView* splash = display.findWindow("UT:Splash")) {
            systemClick(widget(splash, "?REGION"));
            settle();
        }
    }
    // The menu action is triggered directly rather than clicked; a missing item fails the test but
    // ends only this helper.
    void choose(const QString& menu, const QString& item) {
        QAction* action = menuItem(frame, menu, item);
        ASSERT_NE(action, nullptr) << item.toStdString();
        action->trigger();
        settle();
    }
    // Ends the program from its menu and reads its interface-language file back.
    std::vector<TypeEntry> exitAndReadBack() {
        choose(QStringLiteral("&File"), QStringLiteral("E&xit"));
        EXPECT_TRUE(waitFor([&] { return !display.findWindow("Main"); }));
        // Waits for the program's session to end, so the file is read only once the program has
        // finished with it.
        session->join();
        return engine::test::readTypes(languageFile);
    }
    // True when an entry's source equals text exactly and its replacement is empty, which is how a
    // collected, untranslated text reads back.
    static bool collected(const std::vector<TypeEntry>& entries, std::string_view text) {
        return std::any_of(entries.begin(), entries.end(), [&](const TypeEntry& e) {
            return e.source == text && e.replacement.empty();
        });
    }

    std::string languageFile, projectFile;
    WindowView* frame = nullptr;
};

TEST_F(InterfaceLanguageOnQtTest, TextsSetOnceAWindowIsOpenAreTranslatedOrCollected) {
    // The file translates the insert message, the About title and the Version prefix; the change
    // message is left out, so that it is collected.
    startProgram({{"Record Will Be Added", "", "Satz wird angelegt", "", "String"},
                  {"QZ Polyglint", "", "QZ Polyglint (deutsch)", "", "String"},
                  {"Version:", "", "Fassung:", "", "String"}});

    choose(QStringLiteral("&Browse"), QStringLiteral("&Projects"));
    WindowView* projects = window("ProB");
    ASSERT_NE(projects, nullptr);
    press(projects, "?INSERT");
    WindowView* form = window("UT:ProF");
    ASSERT_NE(form, nullptr);
    // The insert message is set once the form is open, and it shows its translation.
    EXPECT_EQ(form->property(form->control("?ACTIONMESSAGE"), ui::PROP_Text), "Satz wird angelegt");
    press(form, "?CANCEL");
    press(projects, "?CHANGE");
    form = window("UT:ProF");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->property(form->control("?ACTIONMESSAGE"), ui::PROP_Text),
              "Record Will Be Changed")
        << "no translation: the text as it is";
    press(form, "?CANCEL");
    press(projects, "?CLOSE");

    choose(QStringLiteral("&Help"), QStringLiteral("&About"));
    WindowView* about = window("AboutIRF");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->property(0, ui::PROP_Text), "QZ Polyglint (deutsch)");
    // Only the Version prefix is translated; the rest of the text is kept as it comes.
    EXPECT_EQ(about->property(about->control("?VERSION"), ui::PROP_Text), "Fassung: 5.50  0006");
    press(about, "?EXIT");

    const std::vector<TypeEntry> entries = exitAndReadBack();
    EXPECT_TRUE(collected(entries, "Record Will Be Changed"));
    // collectedStartingWith finds nothing here: neither the translated text nor its source came
    // back as a collected entry.
    EXPECT_EQ(collectedStartingWith(entries, "Fassung"), std::vector<std::string>{})
        << "a translation shown is never looked up again";
    EXPECT_EQ(collectedStartingWith(entries, "Version: "), std::vector<std::string>{});
}

TEST_F(InterfaceLanguageOnQtTest, MessagesCollectTheirFixedTextsAndNeverTheUsersData) {
    // Settings the picture step reads for its locale, written before the program starts.
    rtl::PUTINI("VXSM", "Setup", "TRUE", "VXSM.ini");
    rtl::PUTINI("VXSM", "Primary  (Hex)", "0C07", "VXSM.ini");
    rtl::PUTINI("VXSM", "Currency (Hex)", "0809", "VXSM.ini");
    startProgram({{"No Records match:", "", "Keine Zeile passt zu:", "", "String"}});

    // A filter text that no project matches.
    choose(QStringLiteral("&Browse"), QStringLiteral("&Projects"));
    WindowView* projects = window("ProB");
    ASSERT_NE(projects, nullptr);
    systemClick(toolButton(projects, "?FILTERBTN"));
    settle();
    ASSERT_NE(window("UT:FilterWindow"), nullptr);
    // Typed into the filter window that the button opened; Alpha is the only project, and it does
    // not match zz.
    systemType(QStringLiteral("zz"));
    press(window("UT:FilterWindow"), "?OK");
    // The fixed text is translated, and the user's zz follows it unchanged.
    EXPECT_EQ(answerMessageBox(), QStringLiteral("Keine Zeile passt zu: zz"));
    press(projects, "?CLOSE");

    // The pictures of the project's language file, for the locale the settings hold.
    choose(QStringLiteral("&Tools"), QStringLiteral("Translate &Pictures"));
    // The file dialog is taken as the display's pending request; its name entry is cleared, the
    // path is typed, and Return confirms it.
    auto* open = qobject_cast<QFileDialog*>(display.pendingRequest());
    ASSERT_NE(open, nullptr);
    auto* name = open->findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    name->clear();
    systemType(QString::fromStdString(projectFile));
    systemKey(Qt::Key_Return);
    settle();
    WindowView* pictures = window("UT:OpenPicFile");
    ASSERT_NE(pictures, nullptr);
    press(pictures, "?OKBUTTON");
    // The question names the user's file; the checks below confirm that this path never reaches
    // the collected entries.
    const QString question = answerMessageBox();
    EXPECT_TRUE(question.contains(QString::fromStdString(projectFile))) << question.toStdString();
    settle();

    const std::vector<TypeEntry> entries = exitAndReadBack();
    EXPECT_EQ(collectedStartingWith(entries, "No Records match:"), std::vector<std::string>{})
        << "translated: neither collected nor collected with the filter text";
    EXPECT_EQ(collectedStartingWith(entries, "Keine Zeile"), std::vector<std::string>{});
    // collected matches exactly: "No Records" alone is collected, while the translated "No Records
    // match:" was found absent above.
    EXPECT_TRUE(collected(entries, "No Records"));
    EXPECT_TRUE(collected(entries, "Translate Pictures:"));
    // The picture step's text is collected without anything joined to it after a bar.
    EXPECT_EQ(collectedStartingWith(entries, "Translate Pictures:|"), std::vector<std::string>{});
    // Checked across every entry, translated or not, wherever the path might appear in the source.
    for (const auto& e : entries)
        EXPECT_EQ(e.source.find(projectFile), std::string::npos) << "the user's file: " << e.source;
}

} // namespace
} // namespace vx::qt
