// The common steps of an update form.
#include "procedures/common/procedure_form.h"

#include "platform/abc/relation_manager.h"
#include "platform/ui/runtime.h"
#include "suitedata/vxsmf.h"

namespace vx::procedures {

ProcedureForm::ProcedureForm(ProcedureLibrary& library, ui::Window& window,
                             std::string_view procedure, abc::RelationManager*& primary,
                             abc::HistoryRecord& history)
    : ProcedureWindow(library, window, procedure), primary_(primary), history_(history) {}

int ProcedureForm::SetUp() {
    if (int level = openFile(primary_)) return level;
    Primary = primary_;
    CancelControl = control(cancelEquate_);
    okButton_ = control(okEquate_);
    if (Request != abc::ViewRecord) OkControl = okButton_;
    AddHistoryFile(history_);
    if (int level = PrimeUpdate()) return level;
    return SetUpForm();
}

void ProcedureForm::historyFields(
    std::initializer_list<std::pair<std::string_view, std::size_t>> fields) {
    for (const auto& [equate, field] : fields) AddHistoryField(control(equate), field);
}

int ProcedureForm::Run() {
    int response = abc::WindowManager::Run();
    return Request == abc::ViewRecord ? abc::RequestCancelled : response;
}

int ProcedureForm::TakeAccepted() {
    int level = ProcedureWindow::TakeAccepted();
    if (ui::FIELD() == okButton_) {
        Update();
        if (Request == abc::ViewRecord) ui::POST(ui::EVENT_CloseWindow);
    }
    return level;
}

std::string ProcedureForm::actionText() const {
    switch (Request) {
    case abc::ViewRecord:
        return "View Record";
    case abc::InsertRecord:
        return vxsmf::G_INSERTMESSAGE.str();
    case abc::ChangeRecord:
        return vxsmf::G_CHANGEMESSAGE.str();
    default:
        return {};
    }
}

std::string ProcedureForm::recordTitle(std::string_view record, std::string_view other) const {
    switch (Request) {
    case abc::ViewRecord:
        return "View Record";
    case abc::InsertRecord:
        return "Adding a " + std::string(record) + " Record";
    case abc::ChangeRecord:
        return "Changing a " + std::string(record) + " Record";
    default:
        return std::string(other);
    }
}

} // namespace vx::procedures
