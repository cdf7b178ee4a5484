// The window pattern of the program's windows, written once: the procedure is named for
// messages, the window is loaded from its resource module, the translator is added (the
// window is translated just before its first event) and the window's position is kept in
// vxta.INI under the procedure's name. Each window states only what differs.
#pragma once

#include <string>
#include <string_view>

#include "engine/strwindowmanager.h"
#include "platform/ui/window.h"

namespace vxta {

class VxtaWindow : public vx::engine::QZSTRWINDOWMANAGER {
public:
    VxtaWindow(std::string procedure, std::string_view module, std::string_view window);

    int Init() override;
    int Kill() override;

    // The control of an equate; throws std::logic_error when the resource lacks it, so a
    // misspelt equate fails at once instead of answering 0.
    int need(std::string_view equate) const;

protected:
    vx::ui::Window w_;
    std::string procedure_;

private:
    std::string savedProcedure_;
    bool named_ = false;
};

} // namespace vxta
