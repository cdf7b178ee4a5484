// The command-line run of a project.
#include "host/batch_run.h"

#include <iostream>
#include <string>

#include "platform/data/statements.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/error.h"
#include "platform/rtl/folders.h"
#include "platform/rtl/path.h"
#include "platform/rtl/startup.h"
#include "platform/rtl/text.h"
#include "procedures/import/project_run.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"

namespace vx::host {

namespace {

namespace data = vx::data;
using namespace vxsmf;

// The terminal speaks UTF-8; the suite's texts (project names, paths) are in the code page.
std::string shown(std::string_view codePageText) {
    return rtl::codePage().toUtf8(codePageText);
}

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
        err << "vxsm: " << shown(rtl::ERROR()) << " (" << G_PROJECTS.clip() << ")\n";
        return false;
    }
    // A name longer than the field would be cut to a project's name: it names none. Trailing
    // blanks count as the key counts them: not at all.
    const std::string_view wanted = rtl::clipped(name);
    bool found = false;
    if (!wanted.empty() && wanted.size() <= decltype(projects.rec.PROJECT)::size) {
        projects.CLEAR();
        projects.rec.PROJECT = wanted;
        data::GET(projects, projects.key(vx::suitedata::PRO_KPROJECT));
        found = rtl::ERRORCODE() == 0;
    }
    if (!wasOpen) data::CLOSE(projects);
    if (!found) err << "vxsm: there is no project named \"" << shown(name) << "\"\n";
    return found;
}

} // namespace

int runProjectBatch(std::string_view project, std::ostream& out, std::ostream& err) {
    G_PROGRAMPATH = rtl::programFolder();
    vxsmu::UT_GetPreferences();
    vxsmu::UT_SetFilePaths();
    if (!findProject(project, err)) return 2;
    out << "Project " << shown(PROJECTS().rec.PROJECT.clip()) << " into "
        << shown(PROJECTS().rec.RESOURCEFILENAME.clip()) << "\n";
    // A line a row as it goes: the files imported numbered, every other row named with the
    // reason it is not imported.
    const auto observer = [&out, &err](const vxsmp::RunEvent& e) {
        using Kind = vxsmp::RunEvent::Kind;
        const std::string file = e.file.empty() ? "row " + std::to_string(e.row) : shown(e.file);
        switch (e.kind) {
        case Kind::Waiting:
            out << "Waiting for " << file << ": another program is writing it\n" << std::flush;
            break;
        case Kind::Importing:
            out << "[" << e.row << "/" << e.rows << "] " << file << "\n" << std::flush;
            break;
        case Kind::Skipped:
            out << "skipped: " << file << " (" << shown(e.reason) << ")\n";
            break;
        case Kind::Unreadable:
            err << "vxsm: not read, skipped: " << file << ": " << shown(e.reason) << "\n";
            break;
        }
    };
    const vxsmp::ProjectRunOutcome outcome = vxsmp::runProjectWithoutWindows(observer);
    if (!outcome.error.empty()) err << "vxsm: " << shown(outcome.error) << "\n";
    if (outcome.failed > 0)
        err << "vxsm: " << outcome.failed
            << " entries could not be stored: " << shown(outcome.firstFailure) << "\n";
    out << outcome.imported << " files imported, " << outcome.lines << " lines read, "
        << outcome.stored << " entries added\n";
    // The working folder's name is the system's own, already in its encoding.
    out << "Logs: " << rtl::inWorkFolder("VXSM.LOG") << ", " << rtl::inWorkFolder("QZSM.LOG")
        << ", " << rtl::inWorkFolder("QZSMLog.txt") << "\n";
    return outcome.ok() ? 0 : 1;
}

int runCommandLine(int argc, char** argv, bool& handled) {
    handled = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--run-project") continue;
        handled = true;
        rtl::continuePastFileSizeLimit();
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
        // The name as typed (UTF-8) in the code page the projects are stored in.
        return runProjectBatch(rtl::codePage().fromUtf8(argv[i + 1]), std::cout, std::cerr);
    }
    return 0;
}

} // namespace vx::host
