// The project run at its edges: a run that empties its language file first replaces the
// file's entries as one change, whether it ends, is stopped, fills the disk or is cancelled;
// and the command line runs only the project it names.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "procedures/import/project_run.h"
#include "procedures/process/vxsmp.h"
#include "suitedata/records.h"
#include "tests/procedures/import/import_fixture.h"

namespace vx::procedures::test {
namespace {

// Ctrl+C, a terminal that goes away, the system stopping it, kill -9: wherever the run is
// stopped, the file holds its old entries whole.
TEST_F(CommandLineTest, AnEmptyingRunStoppedEarlyLeavesTheFileWithItsOldEntries) {
    constexpr int kOld = 40000;
    const std::string original = file("Original.ltf");
    makeLanguageFile(original, kOld);
    addBigProject(file("Big.ltf"), 120, 400);
    for (int sig : {SIGINT, SIGHUP, SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(sig));
        fs::copy_file(original, file("Big.ltf"), fs::copy_options::overwrite_existing);
        bool sent = false;
        // Stopped as soon as it says that it imports its first file.
        const ProgramRun run = runProject("Big", 60, {}, [&](pid_t pid, const std::string& out) {
            if (!sent && out.find("[1/120]") != std::string::npos) {
                ::kill(pid, sig);
                sent = true;
            }
        });
        ASSERT_TRUE(sent) << run.out << run.err;
        ASSERT_EQ(run.signal, sig) << "the run ended before it was stopped\n" << run.out;
        EXPECT_EQ(count(file("Big.ltf")), (Count{kOld, kOld}));
    }
}

// The disk fills while the new entries are written: the file keeps its old entries, and the
// run says so and why.
TEST_F(CommandLineTest, AnEmptyingRunOnAFullDiskKeepsTheOldEntriesAndSaysWhy) {
    constexpr int kOld = 5000;
    makeLanguageFile(file("Full.ltf"), kOld);
    addBigProject(file("Full.ltf"), 10, 2000, 200);
    const auto size = fs::file_size(file("Full.ltf"));
    // The disk is full for the program once a file of it has grown by 256 KB.
    const ProgramRun run = runProject("Big", 120, diskFullPast(size + 256 * 1024));
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find(", 0 entries added"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("keeps its old entries"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(file("Full.ltf")), std::string::npos) << run.err;
    EXPECT_EQ(count(file("Full.ltf")), (Count{kOld, kOld}));
}

// A name is matched whole: one longer than a project name can be matches no project, even
// when its first characters are the name of one.
TEST_F(CommandLineTest, ANameLongerThanAProjectNameMatchesNoProject) {
    addProject(1, "ABCDEFGHIJKLMNOPQRST", file("Twenty.ltf"));
    addRow(1, write("app.clw", "  STRING('App')\n"), true);
    for (const std::string name : {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRST-old"}) {
        const ProgramRun run = runProject(name);
        EXPECT_EQ(run.status, 2) << name << "\n" << run.out << run.err;
        EXPECT_NE(run.err.find("there is no project named \"" + name + "\""), std::string::npos)
            << run.err;
        EXPECT_FALSE(fs::exists(file("Twenty.ltf"))) << name;
    }
    // The name itself, in any case, and with the blanks a stored name is padded with.
    for (const std::string name : {"abcdefghijklmnopqrst", "ABCDEFGHIJKLMNOPQRST  "}) {
        const ProgramRun run = runProject(name);
        EXPECT_EQ(run.status, 0) << name << "\n" << run.out << run.err;
    }
}

// A language file the user may not write, even one that holds every entry already, is named
// with the reason, and nothing is counted as an entry that could not be stored.
TEST_F(CommandLineTest, ALanguageFileThatCannotBeWrittenIsNamedWithTheReason) {
    addProject(1, "Locked", file("Locked.ltf"));
    addRow(1, write("app.clw", "  STRING('One')\n  STRING('Two')\n"), true);
    G_SOU = file("app.clw");
    G_LANGFILE = file("Locked.ltf");
    vxsmp::importWithoutWindow(vxsmp::SourceImport::Kind::Source, 1);
    ASSERT_EQ(::chmod(file("Locked.ltf").c_str(), 0444), 0);
    const ProgramRun run = runProject("Locked");
    ::chmod(file("Locked.ltf").c_str(), 0644);
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.err.find(file("Locked.ltf")), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("read-only"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("could not be stored"), std::string::npos) << run.err;
}

// In the window: while an emptying run goes, the file holds its old entries for every other
// reader; the run cancelled (before its first file, or with the run's Cancel while a file's
// import window stands above it) leaves them; a run to its end replaces them.
TEST_F(SourceImportTest, AnEmptyingRunInItsWindowReplacesTheEntriesOnlyAtItsEnd) {
    static constexpr int kOld = 300;
    makeLanguageFile(file("Win.ltf"), kOld);
    // Each file takes its import window a few timer events.
    addBigProject(file("Win.ltf"), 3, 5000);
    startRunInItsWindow();
    ui::WindowId progress = driver.window("PRO:FileListP");
    ASSERT_NE(progress, 0u);
    press(progress, "?Progress:Cancel");
    driver.join();
    EXPECT_EQ(count(file("Win.ltf")), (Count{kOld, kOld})) << "after the run was cancelled";
    EXPECT_TRUE(driver.messages().empty());

    const auto whileTheFirstFileIsImported = [this] {
        for (int i = 0; i < 400 && !driver.findWindow("PRO:ImportSource"); ++i)
            driver.advanceClock(1);
        ASSERT_NE(driver.findWindow("PRO:ImportSource"), nullptr);
        EXPECT_EQ(count(file("Win.ltf")), (Count{kOld, kOld})) << "while a file is imported";
    };
    startRunInItsWindow();
    whileTheFirstFileIsImported();
    press(driver.window("PRO:FileListP"), "?Progress:Cancel");
    EXPECT_EQ(driver.findWindow("PRO:ImportSource"), nullptr);
    EXPECT_EQ(driver.findWindow("PRO:FileListP"), nullptr);
    // Were the run to go on, its timer would import the rest.
    for (int i = 0; i < 400 && driver.findWindow("PRO:FileListP"); ++i) driver.advanceClock(1);
    driver.join();
    EXPECT_EQ(count(file("Win.ltf")), (Count{kOld, kOld})) << "after the run's Cancel";
    EXPECT_TRUE(driver.messages().empty());

    startRunInItsWindow();
    whileTheFirstFileIsImported();
    for (int i = 0; i < 400 && driver.findWindow("PRO:FileListP"); ++i) driver.advanceClock(1);
    driver.join();
    EXPECT_EQ(count(file("Win.ltf")), (Count{15000, 0})) << "after the run";
}

} // namespace
} // namespace vx::procedures::test
