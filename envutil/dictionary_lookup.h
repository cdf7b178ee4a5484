// LookupDictionaryText: an English text of the run-time (a button, a message) in the
// language of the calling thread's environment (ENV:LANGUAGECODE), from the dictionary.
#pragma once

#include <string>
#include <string_view>

namespace vxev {

// The dictionary's replacement, its hot key put back when the text had one; blank when
// there is none. Without a dictionary path or a language code it says so and answers blank.
std::string LookupDictionaryText(std::string_view text);

} // namespace vxev
