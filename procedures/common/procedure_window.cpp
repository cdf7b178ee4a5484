// The common steps of every procedure library window.
#include "procedures/common/procedure_window.h"

#include <stdexcept>

#include "platform/abc/error_class.h"
#include "platform/abc/relation_manager.h"
#include "procedures/common/procedure_library.h"
#include "suitedata/vxsmf.h"

namespace vx::procedures {

ProcedureWindow::ProcedureWindow(ProcedureLibrary& library, ui::Window& window,
                                 std::string_view procedure)
    : library_(library), w_(window), procedure_(procedure) {}

void ProcedureWindow::run() {
    vxsmf::GLOBALRESPONSE = static_cast<vxsmf::BYTE>(Run());
}

int ProcedureWindow::Init() {
    errors_ = &library_.errorsInUse();
    errors_->SetProcedureName(procedure_);
    if (int level = BeforeInit()) return level;
    Request = vxsmf::GLOBALREQUEST;
    if (int level = abc::WindowManager::Init()) return level;
    Errors = errors_;
    toolbar_.Init(w_);
    AddItem(toolbar_);
    vxsmf::GLOBALREQUEST = 0;
    vxsmf::GLOBALRESPONSE = 0;
    AddItem(library_.translator());
    if (int level = SetUp()) return level;
    Open(w_);
    AfterOpen();
    SetAlerts();
    return abc::Benign;
}

int ProcedureWindow::Kill() {
    if (int level = abc::WindowManager::Kill()) return level;
    for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) (*it)->Close();
    opened_.clear();
    if (errors_) errors_->SetProcedureName();
    return abc::Benign;
}

int ProcedureWindow::TakeFieldEvent() {
    return abc::WindowManager::TakeFieldEvent();
}

int ProcedureWindow::control(std::string_view equate) const {
    int number = w_.feq(equate);
    if (!number)
        throw std::invalid_argument("window " + w_.name() + " of " + procedure_ + " has no " +
                                    std::string(equate));
    return number;
}

int ProcedureWindow::controlIfAny(std::string_view equate) const {
    return w_.feq(equate);
}

int ProcedureWindow::openFile(abc::RelationManager* relation) {
    if (!relation) return abc::Fatal;
    if (int level = relation->Open()) return level;
    opened_.push_back(relation);
    return abc::Benign;
}

} // namespace vx::procedures
