// The program's settings in "vxta.INI", section "Setup": read with their defaults and
// written back; the interface languages and their files.
#pragma once

#include <string>
#include <string_view>

namespace vxta {

inline constexpr std::string_view kIniFile = "vxta.INI";
inline constexpr std::string_view kSetupSection = "Setup";
inline constexpr std::string_view kWinIni = "WIN.INI";
inline constexpr std::string_view kWinIniSection = "QZ Polyglint V5";
inline constexpr std::string_view kWinIniKey = "VXTA5";

// Fills the settings globals from vxta.INI; a missing key keeps the default.
void ReadSettings();
// Writes them back; a known interface language also sets its file and locale.
void WriteSettings();

// The start-up option ("Load Last Translation"): "ASK", "ALWAYS" or "NEVER"; any other
// value reads as "ASK".
std::string readLoadLastTranslation();

// The interface-language file of a known language code ("fra" -> <work>/fr_VXTA.LTF);
// blank for "OTH" and unknown codes.
std::string interfaceFileOf(std::string_view language);
// Its locale id; 0 for "OTH" and unknown codes.
unsigned long localeOf(std::string_view language);

} // namespace vxta
