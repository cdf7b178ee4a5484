#include "envutil/hooks.h"

#include "envutil/data_module.h"
#include "platform/rtl/text.h"
#include "utility/okcancel.h"

namespace vxev {

using vx::engine::HOOK_Halt;
using vx::engine::HOOK_Message;
using vx::engine::HOOK_Stop;

int messageHook(const vx::rtl::MessageRequest& r) {
    auto& e = engine();
    e.UNSETHOOKS(HOOK_Message);
    int answer = e.TMESSAGE(r.text, r.caption, r.icon, r.buttons, r.defaultButton, r.style);
    e.SETHOOKS(HOOK_Message);
    return answer;
}

void stopHook(const std::optional<std::string>& text) {
    auto& e = engine();
    e.UNSETHOOKS(HOOK_Stop);
    e.TSTOP(text);
    e.SETHOOKS(HOOK_Stop);
}

void haltHook(int code, const std::optional<std::string>& text) {
    auto& e = engine();
    e.UNSETHOOKS(HOOK_Halt);
    e.THALT(code, text);
}

std::string translated(std::string_view text) {
    // A stored translation may end in the spare blank that takes its hot-key marker.
    return std::string(vx::rtl::clipped(engine().TRANSLATESTRING(text)));
}

int message(std::string_view text, std::string_view caption, std::string_view icon, int buttons,
            int defaultButton) {
    const std::string buttonText = std::to_string(buttons);
    return engine().MESSAGE(text, caption, icon, buttonText, defaultButton);
}

vx::rtl::LONG okCancel(std::string_view caption, std::string_view text) {
    vx::engine::HookOff off(engine(), HOOK_Message);
    return vx::utility::OkCancel(caption, text);
}

} // namespace vxev
