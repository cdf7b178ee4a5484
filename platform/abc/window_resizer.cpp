/*
 * Keeps a window's controls in place as the window changes size. Init records the design size and
 * each control's design place and clears the rules; the procedure then adds per-control rules and
 * parent defaults. TakeEvent calls Resize on a sized event, or on the first event after a window
 * opened at another size than its design. Resize works out each control from its design place,
 * never from where it stands now, through placed, which remembers each result during one pass so
 * that a parent is worked out once and its children can follow it.
 */
#include "platform/abc/window_resizer.h"

#include <algorithm>
#include <tuple>

#include "platform/abc/levels.h"
#include "platform/ui/events.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtime.h"
#include "platform/ui/window.h"

namespace vx::abc {

void WindowResizeClass::Init(ui::Window& window, int strategy, bool setMinSize) {
    window_ = &window;
    strategy_ = strategy;
    // The controls stand where the window's design puts them, also when the window was given
    // another size before (restored from an INI file): the rules are measured from the design.
    std::tie(designWidth_, designHeight_) = window.designSize();
    // A design that declares no size is measured from the size the window has now.
    if (designWidth_ <= 0) designWidth_ = window.property(0, ui::PROP_Width).integer();
    if (designHeight_ <= 0) designHeight_ = window.property(0, ui::PROP_Height).integer();
    design_.clear();
    rules_.clear();
    parentDefaults_ = false;
    for (int c : window.controls()) {
        Place p;
        p.x = window.property(c, ui::PROP_Xpos).integer();
        p.y = window.property(c, ui::PROP_Ypos).integer();
        p.width = window.property(c, ui::PROP_Width).integer();
        p.height = window.property(c, ui::PROP_Height).integer();
        p.parent = static_cast<int>(window.property(c, ui::PROP_Parent).integer());
        design_[c] = p;
    }
    // With setMinSize the design size becomes the minimum, so dx and dy in placed stay at zero or
    // above unless SetMinSize lowers the minimum later.
    if (setMinSize) SetMinSize(static_cast<int>(designWidth_), static_cast<int>(designHeight_));
    // A window opened at another size than its design's: its controls follow the rules, as
    // when the user resizes it, at its first event (once the procedure has set the rules).
    pending_ = window.property(0, ui::PROP_Width).integer() != designWidth_ ||
               window.property(0, ui::PROP_Height).integer() != designHeight_;
}

void WindowResizeClass::SetMinSize(int width, int height) {
    minWidth_ = width;
    minHeight_ = height;
    // Without a window the minimum is only stored; Resize still applies it itself.
    if (!window_) return;
    window_->setProperty(0, ui::PROP_MinWidth, width);
    window_->setProperty(0, ui::PROP_MinHeight, height);
}

void WindowResizeClass::SetStrategy(int control, int rule) {
    rules_[control] = rule;
}

void WindowResizeClass::SetParentDefaults() {
    parentDefaults_ = true;
}

void WindowResizeClass::Kill() {
    pending_ = false;
    design_.clear();
    rules_.clear();
    window_ = nullptr;
}

WindowResizeClass::Place WindowResizeClass::placed(int control, long long width, long long height,
                                                   std::map<int, Place>& done) const {
    if (auto it = done.find(control); it != done.end()) return it->second;
    const Place& d = design_.at(control);
    Place p = d;
    // Offsets are taken from the design size rather than the previous size, so repeated resizes
    // never build up drift.
    long long dx = width - designWidth_;
    long long dy = height - designHeight_;
    auto rule = rules_.find(control);
    // A control's own rule comes before the parent default; only a parent that Init recorded as a
    // control is followed.
    if (rule == rules_.end() && parentDefaults_ && d.parent && design_.count(d.parent)) {
        // Inside another control: keep the place relative to it.
        Place parent = placed(d.parent, width, height, done);
        const Place& pd = design_.at(d.parent);
        // The child moves by as far as its parent moved and keeps its design size.
        p.x = d.x + (parent.x - pd.x);
        p.y = d.y + (parent.y - pd.y);
    } else if (rule != rules_.end()) {
        int r = rule->second;
        // Example with FixRight, design width 400, window 500 (dx 100), control at x 300 with
        // width 50: locked, w stays 50 and x becomes 400; unlocked, w becomes 150 and x stays 300,
        // so the right edge moves 100 either way. Sizes never drop below 1.
        long long w = r & Resize_LockWidth ? d.width : std::max<long long>(1, d.width + dx);
        long long h = r & Resize_LockHeight ? d.height : std::max<long long>(1, d.height + dy);
        if (r & Resize_FixRight)
            p.x = d.x + dx + (d.width - w);
        else if (r & Resize_FixNearestX && d.x + d.width / 2 > designWidth_ / 2)
            p.x = d.x + dx + (d.width - w);
        if (r & Resize_FixBottom)
            p.y = d.y + dy + (d.height - h);
        else if (r & Resize_FixNearestY && d.y + d.height / 2 > designHeight_ / 2)
            p.y = d.y + dy + (d.height - h);
        p.width = w;
        p.height = h;
    } else if (strategy_ != AppStrategy_None && designWidth_ > 0 && designHeight_ > 0) {
        // Proportional placement: x 100 in a 400-wide design becomes 150 at width 600; Spread
        // leaves the design size as it is.
        p.x = d.x * width / designWidth_;
        p.y = d.y * height / designHeight_;
        if (strategy_ == AppStrategy_Resize) {
            p.width = d.width * width / designWidth_;
            p.height = d.height * height / designHeight_;
        }
    }
    done[control] = p;
    return p;
}

void WindowResizeClass::Resize() {
    if (!window_) return;
    pending_ = false;
    long long width = window_->property(0, ui::PROP_Width).integer();
    long long height = window_->property(0, ui::PROP_Height).integer();
    // The window is first raised to the minimum, and the controls are then placed for that clamped
    // size.
    if (width < minWidth_ || height < minHeight_) {
        width = std::max(width, minWidth_);
        height = std::max(height, minHeight_);
        window_->setProperty(0, ui::PROP_Width, width);
        window_->setProperty(0, ui::PROP_Height, height);
    }
    std::map<int, Place> done;
    for (const auto& [control, design] : design_) {
        // Controls removed since Init are skipped.
        if (!window_->exists(control)) continue;
        Place p = placed(control, width, height, done);
        window_->setProperty(control, ui::PROP_Xpos, p.x);
        window_->setProperty(control, ui::PROP_Ypos, p.y);
        // A control designed with no width or height keeps whatever size the run-time gives it.
        if (design.width) window_->setProperty(control, ui::PROP_Width, p.width);
        if (design.height) window_->setProperty(control, ui::PROP_Height, p.height);
    }
}

int WindowResizeClass::TakeEvent() {
    // pending_ lets the first event after Init place controls for a restored size even when that
    // event is not a sized event.
    if ((pending_ || ui::EVENT() == ui::EVENT_Sized) && window_) Resize();
    return Benign;
}

} // namespace vx::abc
