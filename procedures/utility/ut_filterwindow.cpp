// UT:FilterWindow: asks for the text of a browse's list filter (suiteui's filter window), its
// entry shown as a field to fill.
#include "procedures/utility/library.h"
#include "procedures/utility/vxsmu.h"
#include "suiteui/filter_window.h"

namespace vxsmu {

namespace {

namespace ui = vx::ui;

constexpr std::string_view kResourceModule = "VXSMU$vxsmu018";
constexpr std::string_view kWindow = "P1$WINDOW";
constexpr long long kFillColour = 0x8080FF; // light red: a field to fill

class FilterWindow : public vx::suiteui::FilterWindow {
public:
    FilterWindow(ui::Window& w, std::span<char> filter)
        : vx::suiteui::FilterWindow(w, library().context(), "?L:FILTER", filter) {}

protected:
    void AfterOpen() override { w_.setProperty(entry(), ui::PROP_Fill, kFillColour); }
};

} // namespace

void UT_FilterWindow(std::span<char> filter) {
    vx::suiteui::runWindow<FilterWindow>(kResourceModule, kWindow, filter);
}

} // namespace vxsmu
