// The program's message, stop and halt hook procedures (installed by the frame through the
// engine's INITHOOKS): the texts are translated as entry type String.
#pragma once

#include <optional>
#include <string>

#include "platform/rtl/system.h"

namespace vxta {

void HaltHookProc(int code, const std::optional<std::string>& text);
void StopHookProc(const std::optional<std::string>& text);
int MessageHookProc(const vx::rtl::MessageRequest& request);

} // namespace vxta
