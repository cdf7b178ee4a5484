#include "envutil/program_window.h"

#include "platform/abc/relation_manager.h"
#include "platform/ui/runtime.h"

namespace vxev {

namespace abc = vx::abc;

int ProgramWindow::Init() {
    globalErrors().SetProcedureName(procedure_);
    if (int level = WindowManager::Init()) return level;
    Errors = &globalErrors();
    if (translated_) AddItem(translator());
    for (auto* r : relations_) {
        if (r->Open() != abc::Benign) return abc::Notify;
        ++opened_;
    }
    if (int level = Setup()) return level;
    KeepPosition(iniObject(), procedure_);
    Open(w_);
    Opened();
    SetAlerts();
    return abc::Benign;
}

int ProgramWindow::Kill() {
    if (int level = WindowManager::Kill()) return level;
    for (std::size_t i = opened_; i > 0; --i) relations_[i - 1]->Close();
    opened_ = 0;
    globalErrors().SetProcedureName();
    return abc::Benign;
}

namespace {
std::vector<abc::RelationManager*> withFile(abc::RelationManager& file,
                                            std::vector<abc::RelationManager*> others) {
    std::vector<abc::RelationManager*> all;
    all.reserve(others.size() + 1);
    all.push_back(&file);
    for (auto* r : others) all.push_back(r);
    return all;
}
} // namespace

ProgramForm::ProgramForm(vx::ui::Window& w, std::string procedure, abc::RelationManager& file,
                         std::vector<abc::RelationManager*> relations)
    : ProgramWindow(w, std::move(procedure), withFile(file, std::move(relations))) {
    Primary = &file;
}

int ProgramForm::Init() {
    Request = GLOBALREQUEST;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    return ProgramWindow::Init();
}

int ProgramForm::Run() {
    int response = WindowManager::Run();
    GLOBALRESPONSE =
        static_cast<BYTE>(Request == abc::ViewRecord ? abc::RequestCancelled : response);
    return GLOBALRESPONSE;
}

int ProgramForm::TakeAccepted() {
    int level = WindowManager::TakeAccepted();
    if (Request == abc::ViewRecord && vx::ui::FIELD() == feq("?OK"))
        vx::ui::POST(vx::ui::EVENT_CloseWindow);
    return level;
}

} // namespace vxev
