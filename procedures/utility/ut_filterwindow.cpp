// UT:FilterWindow: asks for the text of a browse's list filter. The entry starts blank; OK
// gives the caller the text, cut or blank-padded to the caller's field; Cancel leaves the
// caller's field as it was.
#include <algorithm>

#include "platform/rtl/text.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/common/procedure_window.h"
#include "procedures/utility/library.h"
#include "procedures/utility/vxsmu.h"

namespace vxsmu {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace ui = vx::ui;

constexpr std::string_view kResourceModule = "VXSMU$vxsmu018";
constexpr std::string_view kWindow = "P1$WINDOW";
constexpr long long kFillColour = 0x8080FF; // light red: a field to fill

class FilterWindow : public vx::procedures::ProcedureWindow {
public:
    FilterWindow(ui::Window& w, std::span<char> filter)
        : ProcedureWindow(library(), w, "UT:FilterWindow"), filter_(filter) {}

    int TakeAccepted() override {
        if (ui::FIELD() == ok_) {
            Update();
            const std::string_view text = filterText_.view();
            std::fill(filter_.begin(), filter_.end(), ' ');
            std::copy_n(text.begin(), std::min(text.size(), filter_.size()), filter_.begin());
            Response = abc::RequestCompleted;
            ui::POST(ui::EVENT_CloseWindow);
            return abc::Benign;
        }
        return ProcedureWindow::TakeAccepted();
    }

protected:
    int SetUp() override {
        ok_ = control("?OK");
        entry_ = control("?L:FILTER");
        FirstField = entry_;
        AddItem(control("?CANCEL"), abc::RequestCancelled);
        w_.USE(entry_, ui::USE(filterText_));
        return abc::Benign;
    }
    void AfterOpen() override { w_.setProperty(entry_, ui::PROP_Fill, kFillColour); }

private:
    std::span<char> filter_;
    rtl::String<255> filterText_;
    int ok_ = 0;
    int entry_ = 0;
};

} // namespace

void UT_FilterWindow(std::span<char> filter) {
    vx::suiteui::runWindow<FilterWindow>(kResourceModule, kWindow, filter);
}

} // namespace vxsmu
