// The Translation Assistant's windows that the other screenshot tests leave out, opened as a
// user opens them: the setup's translation and dictionary pages, the language code window
// and the editor's filter window, as PNG files in the build folder for a person to look at.
#include <QAction>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include "assistant_on_qt.h"
#include "qttest.h"
#include "resources/vxta/vxta_resources.h"
#include "tests/assistant/assistant_fixture.h"
#include "window_checks.h"

namespace vx::qt::test {
namespace {

// Adds nothing to AssistantOnQt; both tests use its start, window lookup, clicks and screenshot
// paths.
class AssistantWalkthrough : public AssistantOnQt {};

TEST_F(AssistantWalkthrough, SetupPagesLanguageCodeAndFilter) {
    std::string path = (root / "sample.ltf").string();
    vxta::test::writeTypeFile(path, {{"Open", "Ouvrir", "MenuItem", "O", "O"},
                                     {"Disk full", "Disque plein", "Message"},
                                     {"Records", "Enregistrements", "String"}});
    loadAtStart(path);
    WindowView* frame = startToFrame();
    ASSERT_NE(frame, nullptr);
    WindowView* editor = window("EditLangFile");
    ASSERT_NE(editor, nullptr);

    click(editor, "?FILTERBTN");
    WindowView* filter = window("UT:FilterWindow");
    ASSERT_NE(filter, nullptr);
    // expectTextsWhole runs on each window before its screenshot, so a clipped text fails the test
    // instead of only showing in the picture.
    expectTextsWhole(filter);
    EXPECT_TRUE(over(frame, filter).save(screenshotPath("vxta-walk-filter.png")));
    click(filter, "?CANCEL");
    // Cancel must close the filter alone; the editor that opened it stays, which the next check
    // confirms.
    EXPECT_EQ(display.findWindow("UT:FilterWindow"), nullptr) << "Cancel closes it";
    EXPECT_NE(display.findWindow("EditLangFile"), nullptr) << "and only it";
    // The editor is closed before the frame's menu commands are used; the setup, at least, refuses
    // while another window is open.
    click(editor, "?CANCELBUTTON");

    QAction* code = menuItem(frame, QStringLiteral("&Set Language Code"));
    ASSERT_NE(code, nullptr);
    code->trigger();
    settle();
    WindowView* language = window("SetLanguageCode");
    ASSERT_NE(language, nullptr);
    expectTextsWhole(language);
    EXPECT_TRUE(over(frame, language).save(screenshotPath("vxta-walk-language-code.png")));
    click(language, "?OK");

    QAction* preferences = menuItem(frame, QStringLiteral("&Preferences..."));
    ASSERT_NE(preferences, nullptr);
    preferences->trigger();
    settle();
    WindowView* setup = window("UT:Setup");
    ASSERT_NE(setup, nullptr);
    // One file name per setup page, in the order of the navigation list's rows.
    const char* pages[] = {"vxta-walk-setup-title.png", "vxta-walk-setup-language.png",
                           "vxta-walk-setup-translation.png", "vxta-walk-setup-dictionary.png"};
    auto* navigation = qobject_cast<QTableView*>(widget(setup, "?LIST"));
    ASSERT_NE(navigation, nullptr);
    // row counts pages from 1 while the model index and the array count from 0; e.g. row 3 clicks
    // index 2 and saves "vxta-walk-setup-translation.png".
    for (int row = 1; row <= 4; ++row) {
        const QRect at = navigation->visualRect(navigation->model()->index(row - 1, 0));
        // A real mouse click at the centre of the row's cell on the viewport, so the page change
        // goes through the table's own input handling rather than through the driver's row
        // selection.
        QTest::mouseClick(navigation->viewport(), Qt::LeftButton, {}, at.center());
        settle();
        EXPECT_EQ(navigation->currentIndex().row(), row - 1);
        expectTextsWhole(setup);
        EXPECT_TRUE(frame->frame()->grab().save(screenshotPath(pages[row - 1])));
    }
    click(setup, "?CANCEL");
    stop();
}

// Every window the program declares, opened as designed over its frame.
TEST_F(AssistantWalkthrough, EveryDeclaredWindowShowsItsTextsWhole) {
    // The resources are registered first; collectDeclaredWindows reads the windows the "VXTA"
    // module declares for "vxta003".
    vxta::registerVxtaResources();
    collectDeclaredWindows("VXTA", "vxta003");
    // More than 8 windows must be found, so an empty or partial registry cannot let the checks
    // below pass with nothing checked.
    ASSERT_GT(declaredWindows().size(), 8u);
    // The program thread opens every declared window over the frame; the check then finds each by
    // key and settles between them.
    start([] { openDeclaredWindows("vxta003", "P1$APPFRAME"); });
    checkDeclaredWindows([this](const std::string& key) { return window(key); },
                         [this] { settle(); });
}

} // namespace
} // namespace vx::qt::test
