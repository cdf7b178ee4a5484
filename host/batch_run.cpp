// The command-line run of a project.
#include "host/batch_run.h"

#include <iostream>
#include <string>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/folders.h"
#include "platform/rtl/path.h"
#include "procedures/import/project_run.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"

namespace vx::host {

namespace {

namespace data = vx::data;
using namespace vxsmf;

// The project of that name (names compare without regard to case) as the current PROJECTS
// record; false when there is none.
bool findProject(std::string_view name, std::ostream& err) {
    auto& projects = PROJECTS();
    if (!rtl::EXISTS(rtl::nativePath(G_PROJECTS.str()))) {
        err << "vxsm: there are no projects (" << G_PROJECTS.clip() << ")\n";
        return false;
    }
    const bool wasOpen = projects.isOpen();
    if (!wasOpen) data::OPEN(projects, data::mode::ReadOnly | data::mode::DenyNone);
    if (rtl::ERRORCODE() != 0) {
        err << "vxsm: " << rtl::ERROR() << " (" << G_PROJECTS.clip() << ")\n";
        return false;
    }
    projects.CLEAR();
    projects.rec.PROJECT = name;
    data::GET(projects, projects.key(vx::suitedata::PRO_KPROJECT));
    const bool found = rtl::ERRORCODE() == 0 && !name.empty();
    if (!wasOpen) data::CLOSE(projects);
    if (!found) err << "vxsm: there is no project named \"" << name << "\"\n";
    return found;
}

} // namespace

int runProjectBatch(std::string_view project, std::ostream& out, std::ostream& err) {
    G_PROGRAMPATH = rtl::programFolder();
    vxsmu::UT_GetPreferences();
    vxsmu::UT_SetFilePaths();
    if (!findProject(project, err)) return 2;
    out << "Project " << PROJECTS().rec.PROJECT.clip() << " into "
        << PROJECTS().rec.RESOURCEFILENAME.clip() << "\n";
    const vxsmp::ProjectRunOutcome outcome = vxsmp::runProjectWithoutWindows(
        [&out](std::size_t row, std::size_t rows, const std::string& file) {
            out << "[" << row << "/" << rows << "] " << file << "\n";
        });
    if (!outcome.error.empty()) err << "vxsm: " << outcome.error << "\n";
    for (const auto& file : outcome.unreadable) err << "vxsm: not read, skipped: " << file << "\n";
    if (outcome.failed > 0)
        err << "vxsm: " << outcome.failed
            << " entries could not be stored: " << outcome.firstFailure << "\n";
    out << outcome.imported << " files imported, " << outcome.lines << " lines read, "
        << outcome.stored << " entries added\n";
    out << "Logs: " << rtl::inWorkFolder("VXSM.LOG") << ", " << rtl::inWorkFolder("QZSM.LOG")
        << ", " << rtl::inWorkFolder("QZSMLog.txt") << "\n";
    return outcome.ok() ? 0 : 1;
}

int runCommandLine(int argc, char** argv, bool& handled) {
    handled = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--run-project") continue;
        handled = true;
        if (i + 1 >= argc) {
            std::cerr << "usage: vxsm --run-project NAME\n";
            return 2;
        }
        // As every program of the suite: files named without a folder go to the working
        // folder, never the folder the user started from.
        const std::string folder = rtl::workFolder();
        if (folder.empty() || !rtl::SETPATH(folder)) {
            std::cerr << "vxsm: the working folder cannot be used: " << rtl::ERROR()
                      << ". Set VX_WORK_DIR to a folder you can write.\n";
            return 1;
        }
        return runProjectBatch(argv[i + 1], std::cout, std::cerr);
    }
    return 0;
}

} // namespace vx::host
