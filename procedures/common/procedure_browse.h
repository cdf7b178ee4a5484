// The browse of the procedure libraries: the suite's program browse
// (suiteui/program_browse.h) with the library's context; its update form is a procedure of
// the library.
#pragma once

#include <string_view>

#include "suiteui/program_browse.h"

namespace vx::procedures {

class ProcedureLibrary;

class ProcedureBrowse : public suiteui::ProgramBrowse {
public:
    using UpdateProcedure = void (*)();
    ProcedureBrowse(ProcedureLibrary& library, ui::Window& window, std::string_view procedure,
                    abc::RelationManager*& primary, UpdateProcedure form,
                    abc::BrowseClass* list = nullptr);
};

// A browse whose list shows rows of `Row` (a struct with fields(), as rtl::Queue wants).
template <class Row>
class ProcedureBrowseOf : public suiteui::ProgramBrowseOf<Row, ProcedureBrowse> {
public:
    using suiteui::ProgramBrowseOf<Row, ProcedureBrowse>::ProgramBrowseOf;
};

} // namespace vx::procedures
