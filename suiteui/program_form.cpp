// The common steps of an update form.
#include "suiteui/program_form.h"

#include "platform/abc/relation_manager.h"
#include "platform/ui/runtime.h"

namespace vx::suiteui {

ProgramForm::ProgramForm(const ProgramContext& context, ui::Window& window, std::string procedure,
                         abc::RelationManager* primary, abc::HistoryRecord& history)
    : ProgramWindow(context, window, std::move(procedure)), primary_(primary), history_(history) {
    // A form takes the program's request and leaves its answer whatever everyWindowTakesRequest
    // says; the base constructor set the flag from the context, so this line overrides it.
    takesRequest_ = true;
}

// Runs inside Init after the request has been taken, so Request is already set; any level that is
// not Benign ends Init. In a view, OK is kept in okButton_ but never registered as OkControl, and
// TakeAccepted handles it instead.
int ProgramForm::SetUp() {
    if (int level = openFile(primary_)) return level;
    Primary = primary_;
    CancelControl = requiredControl(cancelEquate_);
    okButton_ = requiredControl(okEquate_);
    if (Request != abc::ViewRecord) OkControl = okButton_;
    AddHistoryFile(history_);
    if (int level = PrimeUpdate()) return level;
    return SetUpForm();
}

void ProgramForm::historyFields(
    std::initializer_list<std::pair<std::string_view, std::size_t>> fields) {
    for (const auto& [equate, field] : fields) AddHistoryField(control(equate), field);
}

// A view answers RequestCancelled whatever the class library's Run returned.
int ProgramForm::Run() {
    int response = abc::WindowManager::Run();
    int answer = Request == abc::ViewRecord ? abc::RequestCancelled : response;
    if (context_.response) *context_.response = static_cast<rtl::BYTE>(answer);
    return answer;
}

int ProgramForm::TakeAccepted() {
    int level = ProgramWindow::TakeAccepted();
    // The okButton_ check keeps a control that was not found (0, with requiredControlsThrow off)
    // from matching.
    if (okButton_ && ui::FIELD() == okButton_) {
        if (context_.formOkUpdatesRecord) Update();
        if (Request == abc::ViewRecord) ui::POST(ui::EVENT_CloseWindow);
    }
    return level;
}

// For example, ChangeRecord with record "Project" gives "Changing a Project Record"; a delete or
// any other request gives `other`, empty by default.
std::string ProgramForm::recordTitle(std::string_view record, std::string_view other) const {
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

} // namespace vx::suiteui
