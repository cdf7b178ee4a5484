// The window pattern of the program's procedures: the suite's program window and form
// (suiteui/program_window.h, program_form.h) with vxev's context: the procedure is named to the
// global error object, the window is translated through the program's translator as it opens,
// its position is kept in vxev.INI under the procedure's name, forms take GLOBALREQUEST and
// answer in GLOBALRESPONSE, and a control the base needs answers 0 when it is missing, as feq
// does.
#pragma once

#include <string>

#include "envutil/data_module.h"
#include "suiteui/program_form.h"
#include "suiteui/program_window.h"

namespace vxev {

const vx::suiteui::ProgramContext& programContext();

class ProgramWindow : public vx::suiteui::ProgramWindow {
public:
    ProgramWindow(vx::ui::Window& w, std::string procedure)
        : vx::suiteui::ProgramWindow(programContext(), w, std::move(procedure)) {}
};

// An update form of one file. Its history, the record it saved last, whose fields the recall
// key brings back, is kept from call to call by the form's class: a form passes
// historyOf<ItsClass>().
class ProgramForm : public vx::suiteui::ProgramForm {
public:
    ProgramForm(vx::ui::Window& w, std::string procedure, vx::abc::RelationManager& file,
                vx::abc::HistoryRecord& history)
        : vx::suiteui::ProgramForm(programContext(), w, std::move(procedure), &file, history) {}
};

} // namespace vxev
