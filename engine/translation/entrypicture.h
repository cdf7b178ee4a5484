// The picture of a control that shows a value through it (entry, variable string, spin,
// combo), as window translation reads it.
#pragma once

#include <string>
#include <string_view>

namespace vx::engine {

// The first 40 characters of the control's text, with "@" in front when it has none.
std::string entryPicture(std::string_view text);
// True for a string picture ("@s20", "@S5"): never translated.
bool isStringPicture(std::string_view picture);

} // namespace vx::engine
