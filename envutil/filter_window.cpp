// UT:FilterWindow: asks for the text the list filter looks for.
#include "envutil/dictionary_maintenance.h"
#include "envutil/program_window.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"

namespace vxev {

namespace abc = vx::abc;
namespace ui = vx::ui;

namespace {

constexpr std::string_view kResourceModule = "vxev026";
constexpr std::string_view kFilterWindow = "UT:FilterWindow";

class FilterWindowManager : public ProgramWindow {
public:
    FilterWindowManager(ui::Window& w, String<20>& filter)
        : ProgramWindow(w, "UT:FilterWindow"), filter_(filter) {}
    int SetUp() override {
        w_.USE(feq("?FILTERTEXT"), ui::USE(text_));
        FirstField = feq("?FILTERTEXT");
        return abc::Benign;
    }
    int TakeAccepted() override {
        if (ui::FIELD() == feq("?OK")) {
            Update();
            filter_ = text_.view(); // cut to the caller's length
            ui::POST(ui::EVENT_CloseWindow);
            return abc::Benign;
        }
        if (ui::FIELD() == feq("?CANCEL")) {
            ui::POST(ui::EVENT_CloseWindow);
            return abc::Benign;
        }
        return ProgramWindow::TakeAccepted();
    }

private:
    String<20>& filter_;
    String<255> text_;
};

} // namespace

void UT_FilterWindow(String<20>& filter) {
    vx::suiteui::runWindow<FilterWindowManager>(kResourceModule, kFilterWindow, filter);
}

} // namespace vxev
