// The program's message, stop and halt hooks: each takes its own hook off, shows the
// translated text through the run-time's own statement, and puts the hook back, so that
// the statement does not call it again.
#include "assistant/hooks.h"

#include "assistant/globals.h"

namespace vxta {

void HaltHookProc(int code, const std::optional<std::string>& text) {
    VXTrn.UNSETHOOKS(engine::HOOK_Halt);
    if (!text)
        rtl::HALT(code);
    else
        rtl::HALT(code, tr(*text));
    VXTrn.SETHOOKS(engine::HOOK_Halt);
}

void StopHookProc(const std::optional<std::string>& text) {
    VXTrn.UNSETHOOKS(engine::HOOK_Stop);
    if (!text)
        rtl::STOP();
    else
        rtl::STOP(tr(*text));
    VXTrn.SETHOOKS(engine::HOOK_Stop);
}

int MessageHookProc(const rtl::MessageRequest& request) {
    VXTrn.UNSETHOOKS(engine::HOOK_Message);
    std::string text = tr(request.text);
    std::string caption = tr(request.caption.value_or(""));
    std::string icon(rtl::clipped(request.icon.value_or("")));
    int answer =
        rtl::MESSAGE(text, caption, icon, request.buttons, request.defaultButton, request.style);
    VXTrn.SETHOOKS(engine::HOOK_Message);
    return answer;
}

} // namespace vxta
