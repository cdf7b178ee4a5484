#include "envutil/program_window.h"

namespace vxev {

const vx::suiteui::ProgramContext& programContext() {
    static const vx::suiteui::ProgramContext context{
        .errors = []() -> vx::abc::ErrorClass& { return globalErrors(); },
        .translator = &translator(),
        .positions = &iniObject(),
        .request = &GLOBALREQUEST,
        .response = &GLOBALRESPONSE,
        .requiredControlsThrow = false,
    };
    return context;
}

} // namespace vxev
