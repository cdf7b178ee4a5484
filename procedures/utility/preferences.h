// The preference store of the source manager (not exported): the file and section of the
// user's preferences.
#pragma once

#include <string>
#include <string_view>

namespace vxsmu {

inline constexpr std::string_view kPreferencesFile = "VXSM.INI";
inline constexpr std::string_view kPreferencesSection = "Setup";

// A number stored as decimal text; anything else reads as 0.
unsigned long numberOf(std::string_view text);

} // namespace vxsmu
