// The OK/Cancel question.
#pragma once

#include <optional>
#include <string_view>

#include "platform/rtl/types.h"

namespace vx::utility {

// Icons of OkCancel.
inline constexpr rtl::BYTE OKCANCEL_INFORMATION = 1;
inline constexpr rtl::BYTE OKCANCEL_EXCLAMATION = 2;
inline constexpr rtl::BYTE OKCANCEL_APPLICATION = 3;
inline constexpr rtl::BYTE OKCANCEL_QUESTION = 4;

// Shows a message box with OK and Cancel and returns the button chosen: 1 (OK) or 64
// (Cancel). Icon 1-4 as above, anything else none; default 1 makes OK the default, 2 Cancel,
// anything else leaves it to the display; a modality of 0 or 1 is passed on as the style.
rtl::LONG OkCancel(std::string_view caption, std::string_view text,
                   std::optional<rtl::BYTE> icon = {}, std::optional<rtl::BYTE> defaultButton = {},
                   std::optional<rtl::BYTE> modality = {});

} // namespace vx::utility
