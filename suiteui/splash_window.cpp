/*
 * Shows a splash window that sets a timer once it is open and posts a close on the first timer
 * event or when it loses focus, passing every event on to the base.
 */
#include "suiteui/splash_window.h"

#include <utility>

#include "platform/ui/runtime.h"

namespace vx::suiteui {

SplashWindow::SplashWindow(const ProgramContext& context, ui::Window& window, std::string procedure,
                           int shownFor)
    : ProgramWindow(context, window, std::move(procedure)), shownFor_(shownFor) {}

void SplashWindow::AfterOpen() {
    // Property target 0 is the window itself; the default of 800 hundredths keeps the splash up
    // for eight seconds.
    w_.setProperty(0, ui::PROP_Timer, shownFor_);
}

int SplashWindow::TakeWindowEvent() {
    if (ui::EVENT() == ui::EVENT_Timer || ui::EVENT() == ui::EVENT_LoseFocus)
        ui::POST(ui::EVENT_CloseWindow);
    return ProgramWindow::TakeWindowEvent();
}

} // namespace vx::suiteui
