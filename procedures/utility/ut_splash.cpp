// UT:Splash: the splash window. It closes after 8 seconds, as soon as another window is
// activated, or on a click on it.
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/common/procedure_window.h"
#include "procedures/utility/library.h"
#include "procedures/utility/vxsmu.h"

namespace vxsmu {

namespace {

namespace ui = vx::ui;

constexpr std::string_view kResourceModule = "VXSMU$vxsmu010";
constexpr std::string_view kWindow = "P1$WINDOW";
constexpr int kShownFor = 800; // hundredths of a second

class SplashWindow : public vx::procedures::ProcedureWindow {
public:
    explicit SplashWindow(ui::Window& w) : ProcedureWindow(library(), w, "UT:Splash") {}

    int TakeEvent() override {
        const int event = ui::EVENT();
        if (event == ui::EVENT_Timer || event == ui::EVENT_LoseFocus ||
            (event == ui::EVENT_Accepted && ui::FIELD() == region_))
            ui::POST(ui::EVENT_CloseWindow);
        return ProcedureWindow::TakeEvent();
    }

protected:
    int SetUp() override {
        region_ = control("?REGION");
        version_ = control("?VERSION");
        return vx::abc::Benign;
    }
    void AfterOpen() override {
        w_.setProperty(0, ui::PROP_Timer, kShownFor);
        w_.setProperty(version_, ui::PROP_Text, "Version 5.50  0006");
    }

private:
    int region_ = 0;
    int version_ = 0;
};

} // namespace

void UT_Splash() {
    vx::suiteui::runWindow<SplashWindow>(kResourceModule, kWindow);
}

} // namespace vxsmu
