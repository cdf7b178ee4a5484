#include "envutil/tab_colours.h"

#include "platform/ui/properties.h"

namespace vxev {

namespace ui = vx::ui;

namespace {
constexpr long long kTeal = 0x808000; // 00BBGGRR: red 0, green 128, blue 128
constexpr long long kAqua = 0xFFFF00; // red 0, green 255, blue 255
constexpr int kBold = 700;
constexpr int kThin = 100;
} // namespace

void TabColours::Init(ui::Window& w, int sheet) {
    w_ = &w;
    sheet_ = sheet;
    tabs_.clear();
    for (int c : w.controls())
        if (w.property(c, ui::PROP_Type).integer() == ui::CREATE_Tab &&
            w.property(c, ui::PROP_Parent).integer() == sheet)
            tabs_.push_back(c);
    TakeNewSelection();
}

void TabColours::TakeNewSelection() {
    if (!w_) return;
    int chosen = w_->property(sheet_, ui::PROP_Choice).integer();
    if (chosen == 0 && !tabs_.empty()) chosen = tabs_.front();
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        bool selected = tabs_[i] == chosen;
        w_->setProperty(tabs_[i], ui::PROP_FontStyle, selected ? kBold : kThin);
        w_->setProperty(tabs_[i], ui::PROP_FontColor, selected ? 0 : ui::COLOR_None);
        w_->setProperty(tabs_[i], ui::PROP_Fill,
                        static_cast<double>(selected ? ui::COLOR_None
                                            : i % 2  ? kAqua
                                                     : kTeal));
    }
}

} // namespace vxev
