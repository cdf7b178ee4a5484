/*
 * Builds the one program context that every vxta window and form shares, and a window constructor
 * that hands it, with the procedure, module and window names, to the suite's program window.
 */
#include "assistant/vxta_window.h"

#include <utility>

#include "assistant/globals.h"

namespace vxta {

const vx::suiteui::ProgramContext& vxtaContext() {
    // Built once, on the first call; every later call returns the same object.
    static const vx::suiteui::ProgramContext context{
        .errors = []() -> abc::ErrorClass& { return GlobalErrors; },
        .translator = &VXTranslator,
        .positions = &INIMgr,
        .request = &GLOBALREQUEST,
        .response = &GLOBALRESPONSE,
        .translateBeforeFirstEvent = true,
        .restoreProcedureName = true,
        .formOkUpdatesRecord = true,
    };
    return context;
}

VxtaWindow::VxtaWindow(std::string procedure, std::string_view module, std::string_view window)
    : vx::suiteui::ProgramWindow(vxtaContext(), std::move(procedure), module, window) {}

} // namespace vxta
