// AboutIRF: the about window.
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/browse/library.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/common/procedure_window.h"

namespace vxsmb {

namespace {

namespace abc = vx::abc;
namespace ui = vx::ui;

constexpr std::string_view kResourceModule = "vxsmb$vxsmb003";
constexpr std::string_view kWindow = "P1$WINDOW";

class AboutWindow : public vx::procedures::ProcedureWindow {
public:
    explicit AboutWindow(ui::Window& w) : ProcedureWindow(library(), w, "AboutIRF") {}

    int TakeAccepted() override {
        // Only the exit control ends the window: its value is written back first, and returning
        // Fatal leaves it. Every other accepted control takes the base class's handling.
        if (ui::FIELD() == exit_) {
            Update();
            return abc::Fatal; // leaves the window
        }
        return ProcedureWindow::TakeAccepted();
    }

protected:
    int SetUp() override {
        // The control numbers are looked up once here so that TakeAccepted can compare against
        // them and AfterOpen can set properties on them.
        exit_ = control("?EXIT");
        version_ = control("?VERSION");
        FirstField = exit_;
        return abc::Benign;
    }
    void AfterOpen() override {
        // Control 0 is the window itself, so this sets the window's own text rather than a
        // control's.
        setText(0, "QZ Polyglint");
        // The number is no text to translate: "Version:" serves every build.
        w_.setProperty(version_, ui::PROP_Text, translate("Version:") + " 5.50  0006");
    }

private:
    int exit_ = 0;
    int version_ = 0;
};

} // namespace

void AboutIRF() {
    // The window comes from the resource module and window named above, with AboutWindow handling
    // its events.
    vx::suiteui::runWindow<AboutWindow>(kResourceModule, kWindow);
}

} // namespace vxsmb
