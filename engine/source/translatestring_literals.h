// The literals a source line passes to TRANSLATESTRING: the translator's own import finds them
// one physical line at a time, without the source manager's label map. A call counts only
// when its argument is one quoted literal; a concatenation, an expression, a variable or a
// call continued on the next line gives nothing, and a call behind a "!" is a comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::engine {

// The texts of the line's TRANSLATESTRING calls in order: doubled quotes as one, "%%" as
// "%", blanks before the closing quote dropped, blank texts left out.
std::vector<std::string> translateStringLiterals(std::string_view line);

} // namespace vx::engine
