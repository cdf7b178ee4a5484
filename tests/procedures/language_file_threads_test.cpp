// The language file in use is each thread's own: a project run on one thread and a
// language file opened and written on another, between the run's steps, each write to their
// own project's file, and a thread started later begins with its starter's file.
#include <fstream>

#include "procedures/process/vxsmp.h"
#include "project_browse_fixture.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;
using Names = std::vector<std::string>;

// Adds one String entry to the language file G_LANGFILE names on the calling thread.
void addEntryToLanguageFile(std::string_view text) {
    auto& ltf = LANGFILE();
    if (ltf.isOpen()) data::CLOSE(ltf);
    if (!fs::exists(G_LANGFILE.clip())) data::CREATE(ltf);
    data::OPEN(ltf, data::mode::ReadWrite | data::mode::DenyNone);
    ltf.CLEAR();
    ltf.rec.LOOKUP = text;
    ltf.rec.ENTRYTYPE = "String";
    data::ADD(ltf);
    data::CLOSE(ltf);
}

class LanguageFileThreadsTest : public ProjectBrowseTest {};

TEST_F(LanguageFileThreadsTest, EachThreadWritesToTheFileItNamed) {
    const std::int32_t run = addProject("Run", file("Run.ltf"));
    const std::int32_t other = addProject("Other", file("Other.ltf"));
    std::ofstream(file("run.clw")) << "  PROMPT('Imported')\n";
    addFileRow(run, file("run.clw"));

    std::string seeded = "<not started>";
    std::string afterRun;
    // Thread 1: the project run, then, like a later command of the same window, one more
    // entry into the file its thread named; then a thread started from it.
    start([&] {
        auto& projects = PROJECTS();
        data::OPEN(projects, data::mode::ReadWrite | data::mode::DenyNone);
        projects.rec.PROID = run;
        data::GET(projects, projects.key(suitedata::PRO_KPROID));
        vxsmp::PRO_FileListP();
        data::CLOSE(projects);
        afterRun = G_LANGFILE.clip();
        addEntryToLanguageFile("Written after the run");
        ui::START([&] { seeded = G_LANGFILE.clip(); });
    });
    ui::WindowId form = driver.window("UT:ProF");
    ASSERT_NE(form, 0u);
    press(form, "?OK");
    ASSERT_NE(driver.findWindow("PRO:FileListP"), nullptr) << "the run waits for its timer";

    // Thread 2, while the run waits: the other project's file named and written.
    driver.start([&] {
        auto& projects = PROJECTS();
        data::OPEN(projects, data::mode::ReadOnly | data::mode::DenyNone);
        projects.rec.PROID = other;
        data::GET(projects, projects.key(suitedata::PRO_KPROID));
        data::CLOSE(projects);
        G_LANGFILE = projects.rec.RESOURCEFILENAME.clip();
        addEntryToLanguageFile("Written by the other thread");
    });

    for (int i = 0; i < 400 && driver.findWindow("PRO:FileListP"); ++i) driver.advanceClock(1);
    driver.join();
    EXPECT_EQ(afterRun, file("Run.ltf"));
    EXPECT_EQ(seeded, file("Run.ltf")) << "a started thread takes its starter's file";
    EXPECT_EQ(languageFileTexts(file("Run.ltf")), (Names{"Imported", "Written after the run"}));
    EXPECT_EQ(languageFileTexts(file("Other.ltf")), (Names{"Written by the other thread"}));
}

} // namespace
} // namespace vx::procedures::test
