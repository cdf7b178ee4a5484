// ProB's commands that open the windows of other procedures: each is called with the
// highlighted project in the record buffer of the thread it runs on. This program defines
// FileListB, BrowseLTF and UT:OpenPicFile itself; ProB's calls reach these recording
// procedures instead of the libraries' own.
#include <span>

#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/utility/vxsmu.h"
#include "project_browse_fixture.h"

namespace {

// Records one call to a replaced procedure: its name, the UI thread it ran on, and the project and
// resource file in the PROJECTS record buffer at that moment.
struct Call {
    std::string procedure;
    int thread = 0;
    std::string project;
    std::string languageFile;
};
// Shared by every test and cleared in the fixture constructor. Index 0 is the first call made
// after the last clear.
std::vector<Call> calls;
// While set, BrowseLTF keeps a window open until the test closes it.
bool browseWaits = false;

// Takes a snapshot of the record buffer at entry. This shows which project the caller had loaded
// on its own thread.
void record(std::string procedure) {
    calls.push_back({std::move(procedure), vx::ui::THREAD(),
                     std::string(vxsmf::PROJECTS().rec.PROJECT.clip()),
                     std::string(vxsmf::PROJECTS().rec.RESOURCEFILENAME.clip())});
}

// Holds the arguments UT_OpenPicFile received, copied before the stub overwrites the outputs.
struct PictureSettingsCall {
    std::string file, currency;
    vx::rtl::ULONG locale = 99, currencyLocale = 99, flags = 99;
    vx::rtl::BYTE settingsOnly = 99;
};
std::vector<PictureSettingsCall> pictureCalls;

} // namespace

namespace vxsmb {
// Records the call and leaves GLOBALRESPONSE at 2 before returning.
void FileListB() {
    record("FileListB");
    vxsmf::GLOBALRESPONSE = 2;
}
void BrowseLTF() {
    record("BrowseLTF");
    // While browseWaits is set, this thread opens the Waiting window and loops on ACCEPT until the
    // test closes that window. The call stays in progress so the test can act on the browse
    // meanwhile.
    if (browseWaits) {
        vx::ui::Window w = vx::ui::loadWindow("prob_calls", "Waiting");
        w.OPEN();
        while (vx::ui::ACCEPT()) {
        }
        w.CLOSE();
    }
    vxsmf::GLOBALRESPONSE = 2;
}
} // namespace vxsmb

namespace vxsmu {
// The spans are copied whole, padding included. This is why the test sees a file of " " and a
// currency of six spaces. The outputs are then set to 7, and a later call shows whether the caller
// passes those 7s in again.
BYTE UT_OpenPicFile(std::span<char> ltfName, ULONG& locale, ULONG& currencyLocale,
                    std::span<char> currencySymbol, ULONG& flags, BYTE settingsOnly) {
    pictureCalls.push_back({std::string(ltfName.begin(), ltfName.end()),
                            std::string(currencySymbol.begin(), currencySymbol.end()), locale,
                            currencyLocale, flags, settingsOnly});
    // What it hands back is dropped by the caller.
    locale = currencyLocale = flags = 7;
    return 1;
}
} // namespace vxsmu

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class ProBCallsTest : public ProjectBrowseTest {
protected:
    // The constructor resets the file-scope globals, because they outlive each test. It registers
    // the Waiting window used by BrowseLTF and adds the three projects every test browses.
    ProBCallsTest() {
        calls.clear();
        pictureCalls.clear();
        browseWaits = false;
        ui::registerResources("prob_calls",
                              {ui::window("Waiting", "Language file").at(0, 0, 100, 50)});
        addProject("Alpha", file("Alpha.ltf"));
        addProject("Beta", file("Beta.ltf"));
        addProject("Gamma", file("Gamma.ltf"));
    }
};

// These three commands call their procedure straight from the browse, so each call is expected on
// thread 1.
TEST_F(ProBCallsTest, FileListAndViewRunOnTheBrowsesThreadWithTheHighlightedProject) {
    openBrowse();
    const std::pair<const char*, const char*> commands[] = {
        {"?BROWSEFILELIST", "FileListB"},
        {"?FILESBUTTON", "FileListB"},
        {"?VIEWBUTTON", "BrowseLTF"},
    };
    for (auto [command, procedure] : commands) {
        SCOPED_TRACE(command);
        // Clearing before each command keeps calls[0] tied to this command.
        calls.clear();
        highlight("Beta");
        press(browse, command);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].procedure, procedure);
        EXPECT_EQ(calls[0].thread, 1);
        EXPECT_EQ(calls[0].project, "Beta");
        EXPECT_EQ(calls[0].languageFile, file("Beta.ltf"));
    }
    closeBrowse();
}

// ?BROWSELANGFILE starts BrowseLTF on a thread of its own, with a stack size of 25000. BrowseLTF
// is set to wait, so that thread stays busy while the browse goes on.
TEST_F(ProBCallsTest, TheLanguageFileBrowseStartsOnANewThreadWithTheHighlightedProject) {
    browseWaits = true;
    openBrowse();
    highlight("Gamma");
    press(browse, "?BROWSELANGFILE");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].procedure, "BrowseLTF");
    EXPECT_NE(calls[0].thread, 1);
    EXPECT_EQ(ui::threadStackSize(calls[0].thread), 25000);
    EXPECT_EQ(calls[0].project, "Gamma");
    EXPECT_EQ(calls[0].languageFile, file("Gamma.ltf"));
    // The Waiting window being found proves the press returned while the started BrowseLTF was
    // still running.
    ui::WindowId started = driver.window("Waiting");
    ASSERT_NE(started, 0u) << "the started browse is still open";

    // The project browse keeps taking input meanwhile, with its own project.
    browseWaits = false;
    highlight("Alpha");
    press(browse, "?VIEWBUTTON");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].thread, 1);
    EXPECT_EQ(calls[1].project, "Alpha");
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    // Closing Waiting ends the ACCEPT loop, and the started thread finishes.
    driver.close(started);
    EXPECT_EQ(driver.findWindow("Waiting"), nullptr);
    closeBrowse();
}

// Default is pressed twice. Both calls must get the blank file, the blank currency, zeros and
// settingsOnly 1. A sum of 0 proves the 7s returned the first time were not passed in again. No
// recording procedure is reached.
TEST_F(ProBCallsTest, DefaultOpensThePictureSettingsWithFreshValues) {
    openBrowse();
    for (int i = 0; i < 2; ++i) press(browse, "?DEFAULTBUTTON");
    closeBrowse();
    ASSERT_EQ(pictureCalls.size(), 2u);
    for (const auto& call : pictureCalls) {
        EXPECT_EQ(call.file, " ");
        EXPECT_EQ(call.currency, "      ");
        EXPECT_EQ(call.locale + call.currencyLocale + call.flags, 0u)
            << "what came back before is not passed again";
        EXPECT_EQ(call.settingsOnly, 1);
    }
    EXPECT_TRUE(calls.empty());
}

// G_PROJECTS points to a projects file with no rows before the browse opens, so none of the four
// commands has a highlighted project to pass on.
TEST_F(ProBCallsTest, ProjectCommandsDoNothingOnAnEmptyList) {
    G_PROJECTS = file("Empty.tps");
    openBrowse();
    for (const char* command :
         {"?BROWSEFILELIST", "?FILESBUTTON", "?VIEWBUTTON", "?BROWSELANGFILE"})
        press(browse, command);
    closeBrowse();
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace vx::procedures::test
