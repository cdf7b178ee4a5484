// The progress window that drives an import on its timer.
#include "procedures/process/import_progress.h"

#include "platform/abc/levels.h"
#include "platform/ui/events.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtime.h"
#include "procedures/process/library.h"

namespace vxsmp {

namespace abc = vx::abc;
namespace ui = vx::ui;

ImportProgressWindow::ImportProgressWindow(ui::Window& w, std::string_view procedure,
                                           SourceImport& import, std::string title,
                                           std::string userString)
    : ProcedureWindow(library(), w, procedure), import_(import), title_(std::move(title)),
      userString_(std::move(userString)) {}

void ImportProgressWindow::AfterOpen() {
    bar_ = control("?Progress:Thermometer");
    percent_ = control("?Progress:PctText");
    cancel_ = control("?Progress:Cancel");
    if (!title_.empty()) w_.setProperty(0, ui::PROP_Text, title_);
    if (int user = controlIfAny("?Progress:UserString"))
        w_.setProperty(user, ui::PROP_Text, userString_);
}

void ImportProgressWindow::showProgress() {
    const int done = import_.percentDone();
    if (done == shown_) return;
    shown_ = done;
    w_.CHANGE(bar_, done);
    w_.setProperty(percent_, ui::PROP_Text, std::to_string(done) + "% Completed");
}

int ImportProgressWindow::TakeWindowEvent() {
    if (int level = ProcedureWindow::TakeWindowEvent(); level != abc::Benign) return level;
    if (ui::EVENT() != ui::EVENT_Timer) return abc::Benign;
    const bool more = import_.step(kImportLinesPerCycle);
    showProgress();
    if (more) return abc::Benign;
    Response = abc::RequestCompleted;
    return abc::Fatal;
}

int ImportProgressWindow::TakeAccepted() {
    if (ui::FIELD() == cancel_) {
        cancelled_ = true;
        Response = abc::RequestCancelled;
        return abc::Fatal;
    }
    return ProcedureWindow::TakeAccepted();
}

} // namespace vxsmp
