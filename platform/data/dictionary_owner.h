// The owner password of the suite's dictionaries: one setting shared by every program and
// library of the suite. VX_DICTIONARY_OWNER sets it; without it the owner that existing
// dictionaries were written under stays in force. Nothing logs or shows it.
#pragma once

#include <string>

namespace vx::data {

std::string dictionaryOwner();

} // namespace vx::data
