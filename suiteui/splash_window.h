// A program's splash window: it closes itself once it has been shown for a while or as soon as
// another window takes the focus. The derived window fills in its texts in AfterOpen, after
// this one's.
#pragma once

#include <string>

#include "suiteui/program_window.h"

namespace vx::suiteui {

class SplashWindow : public ProgramWindow {
public:
    // `shownFor`: hundredths of a second.
    SplashWindow(const ProgramContext& context, ui::Window& window, std::string procedure,
                 int shownFor = 800);
    int TakeWindowEvent() override;

protected:
    void AfterOpen() override;

private:
    int shownFor_;
};

} // namespace vx::suiteui
