// Splash: the start-up window; it closes itself after eight seconds or as soon as another
// window takes the focus.
#include "envutil/program.h"
#include "envutil/program_window.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "suiteui/splash_window.h"

namespace vxev {

namespace ui = vx::ui;

namespace {

constexpr std::string_view kResourceModule = "vxev013";
constexpr std::string_view kSplashWindow = "Splash";

class SplashManager : public vx::suiteui::SplashWindow {
public:
    explicit SplashManager(ui::Window& w)
        : vx::suiteui::SplashWindow(programContext(), w, "Splash") {}
    void AfterOpen() override {
        vx::suiteui::SplashWindow::AfterOpen();
        setText(feq("?TITLE"), "ZU Ridodiruzaz Izuvavi");
        w_.setProperty(feq("?VERSION"), ui::PROP_Text, translate("Version:") + " 5.50  0005");
        setText(feq("?NOTICE"), "Environment files for translated applications");
    }
};

} // namespace

void Splash() {
    vx::suiteui::runWindow<SplashManager>(kResourceModule, kSplashWindow);
}

} // namespace vxev
