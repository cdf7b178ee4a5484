// The update form of the procedure libraries: the suite's program form
// (suiteui/program_form.h) with the library's context; it offers the host's insert and change
// texts.
#pragma once

#include <string>
#include <string_view>

#include "suiteui/program_form.h"

namespace vx::procedures {

class ProcedureLibrary;

class ProcedureForm : public suiteui::ProgramForm {
public:
    // `primary`: the file's relation manager (a pointer of the data library, set once the
    // library is loaded); `history`: the procedure's history, kept from call to call.
    ProcedureForm(ProcedureLibrary& library, ui::Window& window, std::string_view procedure,
                  abc::RelationManager*& primary, abc::HistoryRecord& history);

    // "View Record", or the host's insert or change text, by the request, translated.
    std::string actionText() const;
};

} // namespace vx::procedures
