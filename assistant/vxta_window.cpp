// The shared window manager of the program's windows.
#include "assistant/vxta_window.h"

#include <stdexcept>

#include "assistant/globals.h"
#include "platform/ui/resource.h"

namespace vxta {

VxtaWindow::VxtaWindow(std::string procedure, std::string_view module, std::string_view window)
    : w_(ui::loadWindow(module, window)), procedure_(std::move(procedure)) {}

int VxtaWindow::Init() {
    savedProcedure_ = GlobalErrors.SetProcedureName(procedure_);
    named_ = true;
    if (int level = QZSTRWINDOWMANAGER::Init()) return level;
    Errors = &GlobalErrors;
    AddItem(VXTranslator);
    KeepPosition(INIMgr, procedure_);
    return abc::Benign;
}

int VxtaWindow::Kill() {
    int level = QZSTRWINDOWMANAGER::Kill();
    if (named_) {
        GlobalErrors.SetProcedureName(savedProcedure_);
        named_ = false;
    }
    return level;
}

int VxtaWindow::need(std::string_view equate) const {
    int control = w_.feq(equate);
    if (control == 0)
        throw std::logic_error("window " + w_.name() + " has no control " + std::string(equate));
    return control;
}

} // namespace vxta
