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
#include "procedures/common/procedure_window.h"
#include "procedures/process/library.h"
#include "procedures/process/pro_soup.h"
#include "procedures/import/project_run.h"
#include "procedures/process/vxsmp.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"

namespace vxsmp {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace ui = vx::ui;
using namespace vxsmf;

constexpr std::string_view kResourceModule = "vxsmp$vxsmp005";
constexpr std::string_view kProgressWindow = "P1$PROGRESSWINDOW";

std::string tr(std::string_view text) {
    return VXTrn.TRANSLATESTRING(text);
}

class FileListProgress : public vx::procedures::ProcedureWindow {
public:
    FileListProgress(ui::Window& w, ProjectRun& run)
        : ProcedureWindow(library(), w, "PRO:FileListP"), run_(run) {}

    int TakeWindowEvent() override {
        if (int level = ProcedureWindow::TakeWindowEvent(); level != abc::Benign) return level;
        if (ui::EVENT() != ui::EVENT_Timer) return abc::Benign;
        const bool more = run_.step() && !run_.outcome().cancelled;
        const int done =
            run_.rowCount() ? static_cast<int>(run_.rowsDone() * 100 / run_.rowCount()) : 100;
        w_.CHANGE(bar_, done);
        w_.setProperty(percent_, ui::PROP_Text, std::to_string(done) + "% Completed");
        if (more) return abc::Benign;
        Response = abc::RequestCompleted;
        return abc::Fatal;
    }
    int TakeAccepted() override {
        if (ui::FIELD() == cancel_) {
            run_.outcome().cancelled = true;
            Response = abc::RequestCancelled;
            return abc::Fatal;
        }
        return ProcedureWindow::TakeAccepted();
    }

protected:
    void AfterOpen() override {
        bar_ = control("?Progress:Thermometer");
        percent_ = control("?Progress:PctText");
        cancel_ = control("?Progress:Cancel");
        w_.setProperty(control("?Progress:UserString"), ui::PROP_Text,
                       std::string(PROJECTS().rec.PROJECT.clip()));
    }

private:
    ProjectRun& run_;
    int bar_ = 0, percent_ = 0, cancel_ = 0;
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
    }
    run.finish();
    reportRun(run.outcome());
}

} // namespace vxsmp
