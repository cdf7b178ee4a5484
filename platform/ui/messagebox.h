// Message boxes: MESSAGE and STOP without a hook are shown by the display. The calling
// platform thread waits for the answer without the run lock (a modal wait).
#pragma once

#include <vector>

#include "platform/rtl/system.h"
#include "platform/ui/change.h"

namespace vx::ui {

// The buttons a request shows, in order, with their texts: a number (the sum of BUTTON_...)
// takes the environment's button texts (LOCALE "CLABUTTON"); otherwise the texts between
// "|" are the buttons, numbered from 1. Blank or no known button: OK.
std::vector<change::MessageButton> messageButtons(const rtl::MessageRequest& request);

// Shows the request on the display and returns the button chosen. Outside a platform
// thread, without a display, or when the session ends, the default button.
int showMessageBox(const rtl::MessageRequest& request);
// STOP's box: true when the user chose to end the program.
bool showStopBox(const std::string& text);

// Makes showMessageBox and showStopBox the run-time's message display (or gives it back
// its stand-in).
void installMessageDisplay(bool install);

} // namespace vx::ui
