#include "procedures/common/procedure_window.h"

#include <string>

#include "procedures/common/procedure_library.h"

namespace vx::procedures {

ProcedureWindow::ProcedureWindow(ProcedureLibrary& library, ui::Window& window,
                                 std::string_view procedure)
    : suiteui::ProgramWindow(library.context(), window, std::string(procedure)), library_(library) {
}

} // namespace vx::procedures
