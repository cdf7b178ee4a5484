// Feedback without a window: BEEP sounds the display's beep, SETCURSOR shows the wait
// cursor over the program's windows while a long piece of work runs (and the normal cursor
// again). Both are display changes, so the headless driver records them.
#pragma once

#include <string_view>

namespace vx::ui {

inline constexpr std::string_view CURSOR_Wait = "~wait";

void BEEP(int sound = 0);
// Blank: the normal cursor.
void SETCURSOR(std::string_view cursor = {});

// Shows the wait cursor for as long as it lives.
class WaitCursor {
public:
    WaitCursor() { SETCURSOR(CURSOR_Wait); }
    ~WaitCursor() { SETCURSOR(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace vx::ui
