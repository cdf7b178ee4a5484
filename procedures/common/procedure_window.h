// The window pattern of the procedure libraries: the suite's program window
// (suiteui/program_window.h) with the context of the library the window belongs to: the
// library's error object in use, its translator, the toolbar, and GLOBALREQUEST and
// GLOBALRESPONSE of the data library, which every window takes and answers.
#pragma once

#include <string_view>

#include "suiteui/program_window.h"

namespace vx::procedures {

class ProcedureLibrary;

class ProcedureWindow : public suiteui::ProgramWindow {
public:
    ProcedureWindow(ProcedureLibrary& library, ui::Window& window, std::string_view procedure);

protected:
    ProcedureLibrary& library_;
};

} // namespace vx::procedures
