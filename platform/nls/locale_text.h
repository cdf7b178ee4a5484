// ICU's text brought into the ANSI code page in force, the way the locale values are given.
#pragma once

#include <string>
#include <string_view>

namespace vx::nls {

// UTF-8 to the code page, as Windows converts its own values: the invisible direction marks
// ICU puts into patterns are dropped, non-breaking and narrow spaces become blanks, a
// character the code page cannot hold becomes the code page's stand-in for it (rtl::CodePage::
// bestFit: the Ukrainian apostrophe "ʼ" becomes "'"), else its compatibility form when the
// code page holds that (fullwidth "￥" becomes "¥"), else "?".
std::string toCodePage(std::string_view utf8);

} // namespace vx::nls
