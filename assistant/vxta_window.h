// The window pattern of the program's windows: the suite's program window
// (suiteui/program_window.h) with vxta's context: the procedure is named to GlobalErrors
// (and the name found there given back when the window ends), the window is loaded from its
// resource module, translated through VXTranslator just before its first event, and its
// position is kept in vxta.INI under the procedure's name.
#pragma once

#include <string>
#include <string_view>

#include "suiteui/program_form.h"
#include "suiteui/program_window.h"

namespace vxta {

const vx::suiteui::ProgramContext& vxtaContext();

class VxtaWindow : public vx::suiteui::ProgramWindow {
public:
    VxtaWindow(std::string procedure, std::string_view module, std::string_view window);

    // The control of an equate; throws when the resource lacks it, so a misspelt equate fails
    // at once instead of answering 0.
    int need(std::string_view equate) const { return control(equate); }
};

// An update form of one file with vxta's context: it takes GLOBALREQUEST and answers in
// GLOBALRESPONSE; OK also loads the entries into the record. It keeps no history.
class VxtaForm : public vx::suiteui::ProgramForm {
public:
    VxtaForm(vx::ui::Window& w, std::string procedure, vx::abc::RelationManager& file)
        : vx::suiteui::ProgramForm(vxtaContext(), w, std::move(procedure), &file, history_) {}

    int need(std::string_view equate) const { return control(equate); }

private:
    vx::abc::HistoryRecord history_;
};

} // namespace vxta
