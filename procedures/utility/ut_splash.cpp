// UT:Splash: the splash window. It closes after 8 seconds, as soon as another window is
// activated, or on a click on it.
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/utility/library.h"
#include "procedures/utility/vxsmu.h"
#include "suiteui/splash_window.h"

namespace vxsmu {

namespace {

namespace ui = vx::ui;

constexpr std::string_view kResourceModule = "VXSMU$vxsmu010";
constexpr std::string_view kWindow = "P1$WINDOW";

class SplashWindow : public vx::suiteui::SplashWindow {
public:
    explicit SplashWindow(ui::Window& w)
        : vx::suiteui::SplashWindow(library().context(), w, "UT:Splash") {}

    int TakeAccepted() override {
        if (ui::FIELD() == region_) ui::POST(ui::EVENT_CloseWindow);
        return vx::suiteui::SplashWindow::TakeAccepted();
    }

protected:
    int SetUp() override {
        region_ = control("?REGION");
        version_ = control("?VERSION");
        return vx::abc::Benign;
    }
    void AfterOpen() override {
        vx::suiteui::SplashWindow::AfterOpen();
        w_.setProperty(version_, ui::PROP_Text, translate("Version") + " 5.50  0006");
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
