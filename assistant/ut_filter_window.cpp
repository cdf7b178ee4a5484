// UT:FilterWindow: asks for a filter text; the caller's field takes it on OK.
#include "assistant/globals.h"
#include "assistant/procedures.h"
#include "assistant/vxta_window.h"
#include "platform/ui/runtime.h"

namespace vxta {

namespace {

class FilterForm : public VxtaWindow {
public:
    FilterForm(long width, String<20>& field)
        : VxtaWindow("UT:FilterWindow", "vxta028", "UT:FilterWindow"), width_(width),
          field_(field) {}

    int SetUp() override {
        filter_.clear();
        ok_ = need("?OK");
        cancel_ = need("?CANCEL");
        w_.USE(need("?L:FILTER"), ui::USE(filter_));
        return abc::Benign;
    }
    int TakeAccepted() override {
        if (ui::FIELD() == ok_) {
            w_.UPDATE();
            field_ = filter_.view().substr(0, static_cast<std::size_t>(width_));
            ui::POST(ui::EVENT_CloseWindow);
        } else if (ui::FIELD() == cancel_) {
            ui::POST(ui::EVENT_CloseWindow);
        }
        return VxtaWindow::TakeAccepted();
    }

private:
    long width_;
    String<20>& field_;
    String<255> filter_;
    int ok_ = 0, cancel_ = 0;
};

} // namespace

void UT_FilterWindow(long width, String<20>& field) {
    FilterForm form(width, field);
    form.Run();
}

} // namespace vxta
