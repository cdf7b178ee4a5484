// BEEP and SETCURSOR as change records for the display.
#include "platform/ui/feedback.h"

#include <string>

#include "platform/ui/runtimestate.h"

namespace vx::ui {

void BEEP(int sound) {
    Runtime::instance().notify(change::Beep{sound});
}

void SETCURSOR(std::string_view cursor) {
    Runtime::instance().notify(change::CursorChanged{std::string(cursor)});
}

} // namespace vx::ui
