// The message boxes of the procedure libraries. Their texts reach them translated: the caller
// translates each fixed part through tr() and puts the user's data (a file name, a filter
// text) in after it. So they are shown past the program's message hook, which would look the
// whole text up again and collect it, the user's data in it, for the interface-language file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/translation/stringengine.h"
#include "platform/rtl/system.h"
#include "suitedata/vxsmf.h"
#include "utility/okcancel.h"

namespace vx::procedures {

// A message box with the buttons given as the run-time's button values (BUTTON_...).
inline int message(std::string_view text, std::string_view caption, std::string_view icon,
                   int buttons = rtl::BUTTON_OK, int defaultButton = 0) {
    const std::string buttonText = std::to_string(buttons);
    return vxsmf::VXTrn.MESSAGE(text, caption, icon, buttonText, defaultButton);
}

// The OK/Cancel question of the utility routines (utility/okcancel.h).
inline rtl::LONG okCancel(std::string_view caption, std::string_view text,
                          std::optional<rtl::BYTE> icon = {},
                          std::optional<rtl::BYTE> defaultButton = {}) {
    engine::HookOff off(vxsmf::VXTrn, engine::HOOK_Message);
    return utility::OkCancel(caption, text, icon, defaultButton);
}

} // namespace vx::procedures
