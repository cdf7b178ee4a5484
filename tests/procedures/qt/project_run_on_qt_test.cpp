// The project run on the Qt display, used with the mouse: its own Cancel while the progress
// window of one of its files stands above it.
#include <filesystem>
#include <fstream>
#include <string>

#include "browses_on_qt.h"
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
    // The entries of `ltf`, the old ones among them.
    std::pair<long long, long long> count(const std::string& ltf) {
        auto& f = vxsmf::LANGFILE();
        vxsmf::G_LANGFILE = ltf;
        data::OPEN(f, data::mode::ReadOnly | data::mode::DenyNone);
        EXPECT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
        long long all = 0, old = 0;
        data::SET(f);
        for (data::NEXT(f); rtl::ERRORCODE() == 0; data::NEXT(f)) {
            ++all;
            if (f.rec.LOOKUP.clip().starts_with("Old")) ++old;
        }
        data::CLOSE(f);
        return {all, old};
    }
};

// The run's Cancel, clicked while a file's progress window stands above the run's window,
// stops the run there: the file's import ends, no further file is imported, and the language
// file, which the run was to empty, keeps its old entries.
TEST_F(ProjectRunOnQtTest, TheRunsCancelStopsTheRunWhileAFileIsImported) {
    const std::string ltf = (root / "work" / "big.ltf").string();
    writeProject(ltf, 30, 6000);
    writeLanguageFile(ltf, {"Old 1", "Old 2", "Old 3"});
    start([] {
        auto& projects = vxsmf::PROJECTS();
        data::OPEN(projects, data::mode::ReadWrite | data::mode::DenyNone);
        projects.CLEAR();
        projects.rec.PROID = 1;
        data::GET(projects, projects.key(suitedata::PRO_KPROID));
        vxsmp::PRO_FileListP();
        data::CLOSE(projects);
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
    ASSERT_TRUE(waitFor([this] { return display.findWindow("PRO:FileListP") == nullptr; }));
    settle();
    EXPECT_EQ(display.findWindow("PRO:ImportSource"), nullptr);
    EXPECT_EQ(answerMessageBox(), "") << "the user stopped the run: nothing to tell";
    EXPECT_EQ(count(ltf), (std::pair<long long, long long>{3, 3}));
}

} // namespace
} // namespace vx::qt
