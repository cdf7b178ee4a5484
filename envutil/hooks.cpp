#include "envutil/hooks.h"

#include "envutil/data_module.h"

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

} // namespace vxev
