// PRO:FileListP: the project run behind the project browse's "&Create Language File" and
// "&Merge Source Files": once the user has confirmed the project in its form, every row of
// its file list is imported into its language file, a row a timer event, each import in its
// own progress window.
#include "platform/abc/levels.h"
#include "platform/rtl/system.h"
#include "platform/ui/events.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/common/message.h"
#include "procedures/common/translate.h"
#include "procedures/import/project_run.h"
#include "procedures/process/library.h"
#include "procedures/process/pro_soup.h"
#include "procedures/process/progress_window.h"
#include "procedures/process/vxsmp.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"
#include "utility/paths.h"

namespace vxsmp {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace ui = vx::ui;
using namespace vxsmf;

constexpr std::string_view kResourceModule = "vxsmp$vxsmp005";
constexpr std::string_view kProgressWindow = "P1$PROGRESSWINDOW";

using vx::procedures::tr;

// A file-list row a timer event; the bar counts the rows done. Before the first row the run's
// batch on the language file is started; while another program writes the file, the window
// says that it waits for it (Cancel ends the run).
class FileListProgress : public ProgressWindow {
public:
    FileListProgress(ui::Window& w, ProjectRun& run)
        : ProgressWindow(w, "PRO:FileListP", project()), run_(run) {}

protected:
    void AfterOpen() override {
        ProgressWindow::AfterOpen();
        // The run's Cancel stays pressable while the progress window of a file's import runs
        // above it: pressed, it closes that window, and the run ends.
        w_.setProperty(cancelControl(), ui::PROP_Reachable, 1);
    }
    bool step() override {
        if (!run_.batchStarted()) {
            switch (run_.startBatch()) {
            case ProjectRun::BatchStart::Started:
                showUserString(project());
                break;
            case ProjectRun::BatchStart::Locked:
                showUserString(tr("Waiting for the language file, which another program is "
                                  "writing:") +
                               " " + vx::utility::EXTRACTNAME(G_LANGFILE.clip()));
                return true;
            case ProjectRun::BatchStart::Failed:
                return false;
            }
        }
        return run_.step() && !run_.outcome().cancelled;
    }
    int percentDone() const override {
        return run_.rowCount() ? static_cast<int>(run_.rowsDone() * 100 / run_.rowCount()) : 100;
    }

private:
    static std::string project() { return std::string(PROJECTS().rec.PROJECT.clip()); }
    ProjectRun& run_;
};

// What went wrong, told once at the end of the run.
void reportRun(const ProjectRunOutcome& outcome) {
    std::string text;
    if (!outcome.error.empty()) text = outcome.error;
    if (!outcome.unreadable.empty()) {
        if (!text.empty()) text += "||";
        text += tr("These files could not be read and were skipped:");
        for (const auto& file : outcome.unreadable) text += "|" + file;
    }
    // The import that the run's own Cancel cut short is no news to the user who pressed it.
    if (!outcome.cancelledFiles.empty() && !outcome.cancelled) {
        if (!text.empty()) text += "||";
        text += tr("The import of these files was cancelled:");
        for (const auto& file : outcome.cancelledFiles) text += "|" + file;
    }
    if (outcome.failed > 0) {
        if (!text.empty()) text += "||";
        text += std::to_string(outcome.failed) + " " + tr("entries could not be stored:") + " " +
                outcome.firstFailure;
    }
    if (!text.empty()) vx::procedures::message(text, tr("File Error"), rtl::ICON_EXCLAMATION);
}

} // namespace

void PRO_FileListP() {
    GLOBALREQUEST = 2;
    vxsmu::UT_ProF();
    if (GLOBALRESPONSE != 1) return;
    ProjectRun run([](bool sourceFile) {
        if (sourceFile)
            PRO_ImportSource(1);
        else
            PRO_SouP();
    });
    if (!run.begin()) {
        reportRun(run.outcome());
        GLOBALRESPONSE = 2;
        return;
    }
    {
        ui::Window w = ui::loadWindow(kResourceModule, kProgressWindow);
        FileListProgress manager(w, run);
        manager.run();
        if (manager.cancelled()) run.outcome().cancelled = true;
    }
    run.finish();
    reportRun(run.outcome());
}

} // namespace vxsmp
