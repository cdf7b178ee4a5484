// The program's message, stop and halt hooks: each takes itself out of its slot, shows the
// run-time's text translated by the program's engine (entry type String) and puts itself
// back, so the run-time's own messages appear in the interface language.
//
// The hook looks a text up whole. A message that holds the user's data (a path, a file name,
// a number) is therefore made of fixed texts translated one by one through translated(), the
// data put in after them, and shown through message() or okCancel(), past the hook: the
// interface-language file collects the fixed texts, never the user's data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/rtl/system.h"
#include "platform/rtl/types.h"

namespace vxev {

int messageHook(const vx::rtl::MessageRequest& request);
void stopHook(const std::optional<std::string>& text);
void haltHook(int code, const std::optional<std::string>& text);

// A fixed text of the program through its engine: the translation, or the text itself
// (collected for the interface-language file).
std::string translated(std::string_view text);
// A message box whose texts are translated already, with the buttons given as the run-time's
// button values (BUTTON_...): the button chosen.
int message(std::string_view text, std::string_view caption = {}, std::string_view icon = {},
            int buttons = vx::rtl::BUTTON_OK, int defaultButton = 0);
// The OK/Cancel question of the utility routines (utility/okcancel.h), its texts translated
// already.
vx::rtl::LONG okCancel(std::string_view caption, std::string_view text);

} // namespace vxev
