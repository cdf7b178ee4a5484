// Screenshots of the Translation Assistant on the Qt display, written into the build folder:
// the frame with the editor over a language file, the setup window and the entry form.
#include <QAbstractButton>
#include <QAction>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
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

// Adds nothing to AssistantOnQt: the test below relies only on its start, window lookup, clicks
// and screenshot paths, so every picture is taken over the same fixture's program.
class AssistantScreenshots : public AssistantOnQt {};

TEST_F(AssistantScreenshots, FrameWithEditorSetupAndEntryForm) {
    std::string path = (root / "sample.ltf").string();
    // One entry of each kind the editor lists (MenuItem, ToolTip, Message, WinTitle, LBoxFmt,
    // Picture, HelpItem, Text, String, Menu), some with blank translations, so the editor
    // screenshot shows a row of every sort; the entries with two extra fields carry hot keys.
    vxta::test::writeTypeFile(
        path, {{"Open", "Ouvrir", "MenuItem", "O", "O"},
               {"Save", "Enregistrer", "MenuItem", "S", "E"},
               {"Save the file", "Enregistrer le fichier", "ToolTip"},
               {"File saved", "", "Message"},
               {"Disk full", "Disque plein", "Message"},
               {"Browse Language File", "Parcourir le fichier de langue", "WinTitle"},
               {"Lookup Value|Replacement Value", "", "LBoxFmt"},
               {"@d6", "@d17", "Picture"},
               {"~Editing_Language_Files", "", "HelpItem"},
               {"Name:", "Nom :", "Text", "N", "N"},
               {"Records", "Enregistrements", "String"},
               {"File", "Fichier", "Menu", "F", "F"}});
    // Set before startToFrame so the program finds the file at start and opens the editor over it,
    // which is why EditLangFile is already there below.
    loadAtStart(path);
    WindowView* frame = startToFrame();
    ASSERT_NE(frame, nullptr);
    WindowView* editor = window("EditLangFile");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(frame->frame()->grab().save(screenshotPath("vxta-frame-editor.png")));

    // The change button opens the entry form over the editor; the form is pictured over the frame
    // and cancelled before the editor is closed.
    click(editor, "?CHANGEBUTTON");
    WindowView* form = window("ChangeLangEntry");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(over(frame, form).save(screenshotPath("vxta-entry-form.png")));
    click(form, "?CANCELBUTTON");

    // The editor is closed before Preferences because the setup refuses to open while another
    // window is open, as setup_test checks.
    click(editor, "?CANCELBUTTON");
    QAction* preferences = menuItem(frame, QStringLiteral("&Preferences..."));
    ASSERT_NE(preferences, nullptr);
    preferences->trigger();
    settle();
    WindowView* setup = window("UT:Setup");
    ASSERT_NE(setup, nullptr);
    // Row 2 of the setup's navigation list is its "Language" page (see openSetup in setup_test),
    // so the screenshot shows that page rather than the first one.
    ui::sendInput(ui::input::SelectRow{setup->id(), setup->control("?LIST"), 2});
    settle();
    EXPECT_TRUE(frame->frame()->grab().save(screenshotPath("vxta-setup.png")));
    click(setup, "?CANCEL");
    stop();
}

} // namespace
} // namespace vx::qt::test
