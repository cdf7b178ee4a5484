// The source manager's smaller windows on the Qt display as a user meets them: what their
// forms refuse and say, the keys of their browses, their titles and their Help buttons.
#include <QAbstractButton>
#include <QLineEdit>
#include <QWindow>

#include "browses_on_qt.h"
#include "gui/qt/keys.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/process/vxsmp.h"
#include "procedures/utility/vxsmu.h"
#include "suite_rows.h"

namespace vx::qt {
namespace {

using namespace test;

class WindowsOnQtTest : public BrowsesOnQt {
protected:
    WindowsOnQtTest() {
        vxsmf::G_COD = (root / "work" / "Codes.tps").string();
        vxsmf::G_DCT = (root / "work" / "DictFile.ldf").string();
        vxsmf::G_LABELS = (root / "work" / "Labels.tps").string();
    }
    // The codes as stored, blank ones included.
    std::vector<std::string> storedCodes() {
        std::vector<std::string> out;
        auto& f = vxsmf::CODES();
        data::OPEN(f, data::mode::ReadOnly | data::mode::DenyNone);
        f.SET(f.key(suitedata::COD_KCODID));
        for (data::NEXT(f); rtl::ERRORCODE() == 0; data::NEXT(f))
            out.emplace_back(f.rec.COD.clip());
        data::CLOSE(f);
        return out;
    }
    // The window made active, as the window manager does when the user turns to it.
    void activate(WindowView* view) {
        view->topWidget()->windowHandle()->requestActivate();
        settle();
    }
    // The entry `equate` of `view` clicked into, emptied and given `text`.
    void typeInto(WindowView* view, std::string_view equate, const QString& text) {
        QWidget* entry = widget(view, equate);
        ASSERT_NE(entry, nullptr) << equate;
        activate(view);
        systemClick(entry);
        systemKey(Qt::Key_A, Qt::ControlModifier);
        systemType(text);
        settle();
    }
    // The key the program gave a button (beside its mnemonic).
    QKeySequence shortcutOf(WindowView* view, const std::string& equate) {
        auto* button = qobject_cast<QAbstractButton*>(widget(view, equate));
        return button ? buttonKey(*button) : QKeySequence();
    }
    QString shownText(WindowView* view, std::string_view equate) {
        QWidget* w = widget(view, equate);
        auto* line = qobject_cast<QLineEdit*>(w);
        if (!line && w) line = w->findChild<QLineEdit*>();
        return line ? line->text().trimmed() : QStringLiteral("<no entry>");
    }
};

TEST_F(WindowsOnQtTest, TheCodeFormRefusesAnEmptyCodeWithAMessageAndKeepsTheForm) {
    start([] { vxsmb::BrowseCODES(); });
    WindowView* browse = window("BrowseCODES");
    ASSERT_NE(browse, nullptr);
    press(browse, "?INSERT");
    WindowView* form = window("UpdateCodes");
    ASSERT_NE(form, nullptr);
    typeInto(form, "?COD:DESCRIPTIONS", QStringLiteral("No code"));
    press(form, "?OK");
    EXPECT_EQ(answerMessageBox(), QStringLiteral("The field Code needs a value."));
    ASSERT_NE(display.findWindow("UpdateCodes"), nullptr) << "the form stays for the code";

    typeInto(form, "?COD:COD", QStringLiteral("DEU"));
    EXPECT_EQ(shownText(form, "?COD:COD"), QStringLiteral("deu"));
    press(form, "?OK");
    EXPECT_EQ(answerMessageBox(), QString());
    EXPECT_EQ(display.findWindow("UpdateCodes"), nullptr);
    press(browse, "?CLOSE");
    EXPECT_EQ(storedCodes(), (std::vector<std::string>{"deu"})) << "no row without a code";
}

TEST_F(WindowsOnQtTest, AnImpossibleAddedDateIsNamedAndKeptForCorrection) {
    procedures::test::addCode("deu", "German");
    procedures::test::addDictionary("deu", "Open", "Öffnen");
    start([] { vxsmb::BrowseDictFile(); });
    WindowView* browse = window("BrowseDictFile");
    ASSERT_NE(browse, nullptr);
    press(browse, "?INSERT:2");
    WindowView* form = window("UpdateDictFile");
    ASSERT_NE(form, nullptr);
    typeInto(form, "?DCT:LOOKUP", QStringLiteral("Close"));
    typeInto(form, "?DCT:ADDED", QStringLiteral("31/02/2024"));
    systemKey(Qt::Key_Tab);
    settle();
    settle();
    EXPECT_EQ(
        answerMessageBox(),
        QStringLiteral("31/02/2024 is not a date. Type it as dd/mm/yyyy, or leave it blank."));
    EXPECT_EQ(shownText(form, "?DCT:ADDED"), QStringLiteral("31/02/2024")) << "kept to correct";

    // OK with the date still impossible: the same, and nothing stored.
    press(form, "?OK");
    EXPECT_NE(answerMessageBox(), QString());
    ASSERT_NE(display.findWindow("UpdateDictFile"), nullptr);
    typeInto(form, "?DCT:ADDED", QStringLiteral("28/02/2024"));
    press(form, "?OK");
    EXPECT_EQ(display.findWindow("UpdateDictFile"), nullptr);
    press(browse, "?CLOSE");
}

// The offscreen display hands no key to a button's shortcut, so the keys are read off the
// buttons the window system shows.
TEST_F(WindowsOnQtTest, InsertAddsCtrlEnterChangesAndDeleteDeletesInEveryBrowse) {
    procedures::test::addCode("deu", "German");
    procedures::test::addDictionary("deu", "Open", "Öffnen");
    struct Case {
        void (*browse)();
        const char* name;
        const char* suffix; // of the buttons' equates
    };
    const Case cases[] = {
        {vxsmb::BrowseDictFile, "BrowseDictFile", ":2"},
        {vxsmb::BrowseLabels, "BrowseLabels", ""},
        {vxsmb::BrowseCODES, "BrowseCODES", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.browse);
        WindowView* browse = window(c.name);
        ASSERT_NE(browse, nullptr);
        EXPECT_EQ(shortcutOf(browse, std::string("?INSERT") + c.suffix),
                  QKeySequence(Qt::Key_Insert));
        EXPECT_EQ(shortcutOf(browse, std::string("?CHANGE") + c.suffix),
                  QKeySequence(Qt::CTRL | Qt::Key_Return));
        EXPECT_EQ(shortcutOf(browse, std::string("?DELETE") + c.suffix),
                  QKeySequence(Qt::Key_Delete));
        press(browse, "?CLOSE");
        stop();
    }
}

// A window without a title of its own is shown by the window system under the program's name.
TEST_F(WindowsOnQtTest, TheWizardAndTheSplashShowTitlesOfTheirOwn) {
    struct Case {
        void (*procedure)();
        const char* name;
        QString title;
    };
    const Case cases[] = {
        {vxsmp::PRO_Convert, "PRO:Convert", QStringLiteral("Translation File Wizard")},
        {vxsmu::UT_Splash, "UT:Splash", QStringLiteral("Polyglint Source Manager")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.procedure);
        WindowView* view = window(c.name);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->topWidget()->windowTitle(), c.title);
        stop();
    }
}

TEST_F(WindowsOnQtTest, HelpIsDisabledInTheLanguageFileAndDictionaryWindows) {
    const std::string ltf = (root / "work" / "app.ltf").string();
    writeProjects({{"App", ltf}});
    writeLanguageFile(ltf, {"Hello"});
    procedures::test::addCode("deu", "German");
    procedures::test::addDictionary("deu", "Open", "Öffnen");
    auto helpEnabled = [&](WindowView* view) {
        auto* help = qobject_cast<QAbstractButton*>(widget(view, "?HELP"));
        return help && help->isEnabled();
    };

    start([] { vxsmb::BrowseDictFile(); });
    WindowView* dictionary = window("BrowseDictFile");
    ASSERT_NE(dictionary, nullptr);
    EXPECT_FALSE(helpEnabled(dictionary));
    press(dictionary, "?INSERT:2");
    WindowView* dictionaryForm = window("UpdateDictFile");
    ASSERT_NE(dictionaryForm, nullptr);
    EXPECT_FALSE(helpEnabled(dictionaryForm));
    press(dictionaryForm, "?CANCEL");
    press(dictionary, "?CLOSE");
    stop();

    start([] { vxsmb::ProB(); });
    WindowView* projects = window("ProB");
    ASSERT_NE(projects, nullptr);
    activate(projects);
    ASSERT_TRUE(systemKey(Qt::Key_F4, Qt::ShiftModifier));
    settle();
    WindowView* languageFile = window("BrowseLTF");
    ASSERT_NE(languageFile, nullptr);
    EXPECT_FALSE(helpEnabled(languageFile));
    EXPECT_EQ(shortcutOf(languageFile, "?INSERT:2"), QKeySequence(Qt::Key_Insert));
    press(languageFile, "?INSERT:2");
    WindowView* entry = window("UpdateLTF");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(helpEnabled(entry));
    press(entry, "?CANCEL");
    press(languageFile, "?CLOSE");
    press(projects, "?CLOSE");
}

} // namespace
} // namespace vx::qt
