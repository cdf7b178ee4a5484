#include "procedures/common/procedure_form.h"

#include "procedures/common/procedure_library.h"
#include "suitedata/vxsmf.h"

namespace vx::procedures {

ProcedureForm::ProcedureForm(ProcedureLibrary& library, ui::Window& window,
                             std::string_view procedure, abc::RelationManager*& primary,
                             abc::HistoryRecord& history)
    : suiteui::ProgramForm(library.context(), window, std::string(procedure), primary, history) {}

std::string ProcedureForm::actionText() const {
    switch (Request) {
    case abc::ViewRecord:
        return translate("View Record");
    case abc::InsertRecord:
        return translate(vxsmf::G_INSERTMESSAGE.clip());
    case abc::ChangeRecord:
        return translate(vxsmf::G_CHANGEMESSAGE.clip());
    default:
        return {};
    }
}

} // namespace vx::procedures
