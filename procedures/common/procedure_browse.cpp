#include "procedures/common/procedure_browse.h"

#include <string>

#include "procedures/common/procedure_library.h"

namespace vx::procedures {

ProcedureBrowse::ProcedureBrowse(ProcedureLibrary& library, ui::Window& window,
                                 std::string_view procedure, abc::RelationManager*& primary,
                                 UpdateProcedure form, abc::BrowseClass* list)
    : suiteui::ProgramBrowse(library.context(), window, std::string(procedure), primary,
                             form ? std::function<void()>(form) : std::function<void()>(), list) {}

} // namespace vx::procedures
