// The progress window that drives a process on its timer.
#include "procedures/process/progress_window.h"

#include "platform/abc/levels.h"
#include "platform/ui/events.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtime.h"
#include "procedures/process/library.h"

namespace vxsmp {

namespace abc = vx::abc;
namespace ui = vx::ui;

ProgressWindow::ProgressWindow(ui::Window& w, std::string_view procedure, std::string userString)
    : ProcedureWindow(library(), w, procedure), userString_(std::move(userString)) {}

void ProgressWindow::AfterOpen() {
    bar_ = control("?Progress:Thermometer");
    percent_ = control("?Progress:PctText");
    cancel_ = control("?Progress:Cancel");
    w_.setProperty(control("?Progress:UserString"), ui::PROP_Text, userString_);
}

void ProgressWindow::showUserString(const std::string& text) {
    w_.setProperty(control("?Progress:UserString"), ui::PROP_Text, text);
}

void ProgressWindow::showProgress() {
    const int done = percentDone();
    if (done == shown_) return;
    shown_ = done;
    w_.CHANGE(bar_, done);
    w_.setProperty(percent_, ui::PROP_Text, std::to_string(done) + translate("% Completed"));
}

int ProgressWindow::TakeWindowEvent() {
    if (int level = ProcedureWindow::TakeWindowEvent(); level != abc::Benign) return level;
    if (ui::EVENT() != ui::EVENT_Timer) return abc::Benign;
    const bool more = step();
    showProgress();
    if (more) return abc::Benign;
    ended_ = true;
    Response = abc::RequestCompleted;
    return abc::Fatal;
}

int ProgressWindow::TakeCloseEvent() {
    if (!ended_) cancelled_ = true;
    return ProcedureWindow::TakeCloseEvent();
}

int ProgressWindow::TakeAccepted() {
    if (ui::FIELD() == cancel_) {
        cancelled_ = true;
        Response = abc::RequestCancelled;
        return abc::Fatal;
    }
    return ProcedureWindow::TakeAccepted();
}

} // namespace vxsmp
