#include "platform/ui/display.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/runtimestate.h"

namespace vx::ui {

void setDisplay(Display* d) {
    Runtime::instance().display.store(d);
    installMessageDisplay(d != nullptr);
}

Display* display() {
    return Runtime::instance().display.load();
}

void sendInput(Input in) {
    Runtime::instance().sendInput(std::move(in));
}

bool programWaits() {
    return Runtime::instance().waitIdle(std::chrono::milliseconds(0));
}

void resendWindows() {
    Runtime::instance().sendInput(input::ResendWindows{});
}

} // namespace vx::ui
