// The user's international settings as WIN.INI section "Intl" holds them on Windows. Where
// the file has no entry the system locale stands in for it, as Windows fills the section
// from the locale the user chose: a program comparing a language with "sLanguage" then
// compares with the language the system really runs in.
#pragma once

#include <string>

namespace vx::nls {

// WIN.INI [Intl] "sLanguage": the stored value when the key is present (blank when stored
// empty), else the system locale's abbreviated language name ("DEU").
std::string intlLanguage();

} // namespace vx::nls
