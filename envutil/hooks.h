// The program's message, stop and halt hooks: each takes itself out of its slot, shows the
// run-time's text translated by the program's engine (entry type String) and puts itself
// back, so the run-time's own messages appear in the interface language.
#pragma once

#include <optional>
#include <string>

#include "platform/rtl/system.h"

namespace vxev {

int messageHook(const vx::rtl::MessageRequest& request);
void stopHook(const std::optional<std::string>& text);
void haltHook(int code, const std::optional<std::string>& text);

} // namespace vxev
