// Translation of a list-box format: only its column and group headers and its column
// pictures change; string pictures stay as they are.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vx::engine {

using TextTranslator = std::function<std::string(std::string_view)>;

// The format (at most 2000 characters) with each header replaced by header(text) and each
// picture but a string picture by picture(text), the picture passed with its leading "@".
// A format that parses is rewritten through its parsed columns, so a "~" inside a picture
// or an "@" inside a header stays what it is; a translation that would break the format (a
// header holding "~", a picture holding "@") is not used. A format that does not parse is
// rewritten by pairing its delimiters: "@" pairs first, then "~" pairs.
std::string translateListFormat(std::string_view format, const TextTranslator& header,
                                const TextTranslator& picture);

} // namespace vx::engine
