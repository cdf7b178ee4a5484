// The project run on the Qt display, used with the mouse: its own Cancel while the progress
// window of one of its files stands above it.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "browses_on_qt.h"
#include "language_file_count.h"
#include "procedures/process/vxsmp.h"

namespace vx::qt {
namespace {

using namespace test;

class ProjectRunOnQtTest : public test::BrowsesOnQt {
protected:
    // Project 1 empties `ltf` first and imports `files` source files of `lines` literals each.
    void writeProject(const std::string& ltf, int files, int lines) {
        writeProjects({{"Big", ltf}});
        auto& projects = vxsmf::PROJECTS();
        data::OPEN(projects, data::mode::ReadWrite | data::mode::DenyNone);
        projects.CLEAR();
        projects.rec.PROID = 1;
        data::GET(projects, projects.key(suitedata::PRO_KPROID));
        projects.rec.CLEARFILE = 1;
        data::PUT(projects);
        data::CLOSE(projects);
        std::vector<std::string> names;
        for (int f = 0; f < files; ++f) {
            names.push_back((root / "work" / ("src" + std::to_string(f) + ".clw")).string());
            std::ofstream source(names.back());
            for (int l = 0; l < lines; ++l) source << "  STRING('New " << f << "." << l << "')\n";
        }
        writeFileList(1, names);
    }
};

// The run's Cancel, clicked while a file's progress window stands above the run's window,
// stops the run there: the file's import ends, no further file is imported, and the language
// file, which the run was to empty, keeps its old entries.
TEST_F(ProjectRunOnQtTest, TheRunsCancelStopsTheRunWhileAFileIsImported) {
    const std::string ltf = (root / "work" / "big.ltf").string();
    writeProject(ltf, 30, 6000);
    writeLanguageFile(ltf, {"Old 1", "Old 2", "Old 3"});
    std::atomic<bool> ended = false;
    start([&ended] {
        auto& projects = vxsmf::PROJECTS();
        data::OPEN(projects, data::mode::ReadWrite | data::mode::DenyNone);
        projects.CLEAR();
        projects.rec.PROID = 1;
        data::GET(projects, projects.key(suitedata::PRO_KPROID));
        vxsmp::PRO_FileListP();
        data::CLOSE(projects);
        ended = true;
    });
    WindowView* form = window("UT:ProF");
    ASSERT_NE(form, nullptr);
    // No waiting for the program to settle while the run goes: it works on every timer event.
    systemClick(widget(form, "?OK"));
    ASSERT_TRUE(waitFor([this] { return display.findWindow("PRO:ImportSource") != nullptr; }));
    WindowView* run = display.findWindow("PRO:FileListP");
    ASSERT_NE(run, nullptr);
    QWidget* cancel = widget(run, "?Progress:Cancel");
    ASSERT_NE(cancel, nullptr);
    systemClick(cancel);
    // The program ends with the run (so no settling: input that comes after it has no taker).
    ASSERT_TRUE(waitFor([&] { return ended || display.pendingRequest() != nullptr; }));
    EXPECT_EQ(answerMessageBox(), "") << "the user stopped the run: nothing to tell";
    EXPECT_TRUE(waitFor([this] {
        return !display.findWindow("PRO:ImportSource") && !display.findWindow("PRO:FileListP");
    })) << "both progress windows closed";
    EXPECT_EQ(procedures::test::countEntries(ltf, "Old"), (procedures::test::EntryCount{3, 3}));
}

} // namespace
} // namespace vx::qt
