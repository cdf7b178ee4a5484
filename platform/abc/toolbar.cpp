/*
 * Routes presses of the standard toolbar buttons to whichever registered target is current.
 * ToolbarClass keeps pairs of control id and target, makes the first target added current, and
 * switches when a target's control is selected. Each target decides through Handles which buttons
 * it enables and through TakeButton which event it posts: either a scroll event to its own control
 * or an accept to a form control. DisplayButtons skips buttons the window lacks, so CreateButtons
 * has to run first for any button to be enabled.
 */
#include "platform/abc/toolbar.h"

#include "platform/abc/levels.h"
#include "platform/ui/events.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtime.h"
#include "platform/ui/window.h"

namespace vx::abc {

void ToolbarTarget::Init(ui::Window& window, int control) {
    window_ = &window;
    control_ = control;
}

void ToolbarTarget::DisplayButtons() {
    if (!window_) return;
    // Every standard button the window has is enabled or disabled, so no button stays enabled from
    // the previous target.
    for (int b = kFirstToolbarButton; b <= kLastToolbarButton; ++b) {
        if (!window_->exists(b)) continue;
        Handles(b) ? window_->ENABLE(b) : window_->DISABLE(b);
    }
}

void ToolbarTarget::TAKETOOLBAR() {
    DisplayButtons();
}

bool ToolbarTarget::TakeButton(int) {
    return false;
}

// The base target handles nothing, so taking the toolbar disables every button.
bool ToolbarTarget::Handles(int) const {
    return false;
}

namespace {

// Insert, Change, Delete and Select map to 0, which callers read as not a scroll button.
int scrollEventOf(int button) {
    switch (button) {
    case Toolbar_Down:
        return ui::EVENT_ScrollDown;
    case Toolbar_Up:
        return ui::EVENT_ScrollUp;
    case Toolbar_PageDown:
        return ui::EVENT_PageDown;
    case Toolbar_PageUp:
        return ui::EVENT_PageUp;
    case Toolbar_Top:
        return ui::EVENT_ScrollTop;
    case Toolbar_Bottom:
        return ui::EVENT_ScrollBottom;
    default:
        return 0;
    }
}

} // namespace

// Scroll buttons are always handled; the four edit buttons are handled only when a form control is
// set for them.
bool ToolbarListboxClass::Handles(int button) const {
    switch (button) {
    case Toolbar_Insert:
        return InsertButton != 0;
    case Toolbar_Change:
        return ChangeButton != 0;
    case Toolbar_Delete:
        return DeleteButton != 0;
    case Toolbar_Select:
        return SelectButton != 0;
    default:
        return scrollEventOf(button) != 0;
    }
}

bool ToolbarListboxClass::TakeButton(int button) {
    if (!Handles(button)) return false;
    // Edit buttons post an accept to their form control; scroll buttons post their scroll event to
    // the list control. Example: Toolbar_PageDown gives pressed 0 and posts EVENT_PageDown to
    // control_.
    int pressed = button == Toolbar_Insert   ? InsertButton
                  : button == Toolbar_Change ? ChangeButton
                  : button == Toolbar_Delete ? DeleteButton
                  : button == Toolbar_Select ? SelectButton
                                             : 0;
    if (pressed)
        ui::POST(ui::EVENT_Accepted, pressed);
    else
        ui::POST(scrollEventOf(button), control_);
    return true;
}

bool ToolbarReltreeClass::Handles(int button) const {
    return button >= Toolbar_Bottom && button <= Toolbar_Up;
}

bool ToolbarReltreeClass::TakeButton(int button) {
    if (!Handles(button)) return false;
    ui::POST(scrollEventOf(button), control_);
    return true;
}

bool ToolbarUpdateClass::Handles(int button) const {
    // Request 1 takes only Insert and Down; Request 2 takes Insert and every scroll button; any
    // other value takes none.
    if (Request == 1) return button == Toolbar_Insert || button == Toolbar_Down;
    if (Request == 2)
        return button == Toolbar_Insert || (button >= Toolbar_Bottom && button <= Toolbar_Up);
    return false;
}

bool ToolbarUpdateClass::TakeButton(int button) {
    if (!Handles(button) || !OkControl) return false;
    LastButton = button;
    ui::POST(ui::EVENT_Accepted, OkControl);
    return true;
}

void ToolbarClass::Init(ui::Window& window) {
    window_ = &window;
    targets_.clear();
    current_ = nullptr;
}

void ToolbarClass::CreateButtons() {
    if (!window_) return;
    static const char* const kTips[] = {"Insert", "Change",    "Delete",  "Select", "Last",
                                        "First",  "Page down", "Page up", "Next",   "Previous"};
    for (int b = kFirstToolbarButton; b <= kLastToolbarButton; ++b) {
        if (window_->exists(b)) continue;
        if (window_->CREATE(b, ui::CREATE_Button) == 0) continue;
        window_->setProperty(b, ui::PROP_Area, ui::AREA_ToolBar);
        // Tips follow button order: 3007 gives index 6, "Page down". New buttons stay disabled
        // until a target displays them.
        window_->setProperty(b, ui::PROP_Tip, kTips[b - kFirstToolbarButton]);
        window_->DISABLE(b);
    }
}

void ToolbarClass::AddTarget(ToolbarTarget& target, int control) {
    if (window_) target.Init(*window_, control);
    targets_.emplace_back(control, &target);
    // The first target added becomes current at once.
    if (!current_) SetTarget(control);
}

void ToolbarClass::SetTarget(int control) {
    for (auto [c, target] : targets_) {
        if (c != control) continue;
        current_ = target;
        target->TAKETOOLBAR();
        return;
    }
}

void ToolbarClass::Kill() {
    targets_.clear();
    current_ = nullptr;
}

int ToolbarClass::TakeEvent() {
    int field = ui::FIELD();
    int event = ui::EVENT();
    if (event == ui::EVENT_Accepted && field >= kFirstToolbarButton &&
        field <= kLastToolbarButton) {
        // A press gives Notify only when the current target acted on it.
        if (current_ && current_->TakeButton(field)) return Notify;
        return Benign;
    }
    // A target that gets the focus takes the toolbar.
    if ((event == ui::EVENT_Selected || event == ui::EVENT_NewSelection) && field != 0 &&
        (!current_ || current_->control() != field)) {
        for (auto [c, target] : targets_)
            if (c == field) SetTarget(c);
    }
    return Benign;
}

} // namespace vx::abc
