// The preference stores of the source manager (not exported): the file and section of the
// user's preferences, and the program folder's INI file.
#pragma once

#include <string>
#include <string_view>

namespace vxsmu {

inline constexpr std::string_view kPreferencesFile = "VXSM.INI";
inline constexpr std::string_view kPreferencesSection = "Setup";

// The program folder's INI file: G_PROGRAMPATH joined with "VXSM.ini".
std::string programIniFile();
// A number stored as decimal text; anything else reads as 0.
unsigned long numberOf(std::string_view text);

} // namespace vxsmu
