// A message box with the buttons given as the run-time's button values (BUTTON_...), shown
// through MESSAGE and therefore through the program's message hook.
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/system.h"

namespace vx::procedures {

inline int message(std::string_view text, std::string_view caption, std::string_view icon,
                   int buttons = rtl::BUTTON_OK, int defaultButton = 0) {
    return rtl::MESSAGE(text, caption, icon, std::to_string(buttons), defaultButton);
}

} // namespace vx::procedures
