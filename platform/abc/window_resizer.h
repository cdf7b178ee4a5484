// The window resizer: when the user resizes the window, each control follows a rule of
// where it stays (its left, right or nearer side edge; its top, bottom or nearer edge) and
// whether it keeps its width and height or grows with the window. Controls without a rule
// of their own follow the window's strategy; a control inside another (a group, a tab)
// moves with it when SetParentDefaults was called. The window cannot be made smaller than
// the minimum size (its design size when Init asks for it).
#pragma once

#include <map>

#include "platform/abc/window_component.h"

namespace vx::ui {
class Window;
}

namespace vx::abc {

enum ResizeRule : int {
    Resize_FixLeft = 0x0001,
    Resize_FixRight = 0x0002,
    Resize_FixNearestX = 0x0004,
    Resize_FixTop = 0x0010,
    Resize_FixBottom = 0x0020,
    Resize_FixNearestY = 0x0040,
    Resize_LockWidth = 0x0100,
    Resize_LockHeight = 0x0200,
    Resize_LockSize = Resize_LockWidth | Resize_LockHeight,
};

// The window's strategy for controls without a rule.
enum ResizeStrategy : int {
    AppStrategy_None = 0,   // controls stay as they are
    AppStrategy_Resize = 1, // positions and sizes grow in proportion with the window
    AppStrategy_Spread = 2, // positions grow in proportion, sizes stay
};

class WindowResizeClass : public WindowComponent {
public:
    // Takes the window's design: its design size and every control's place. A window that
    // already has another size (restored) has its controls placed for it by the rules at
    // its first event.
    virtual void Init(ui::Window& window, int strategy = AppStrategy_Resize,
                      bool setMinSize = true);
    void SetMinSize(int width, int height);
    void SetStrategy(int control, int rule);
    // Controls inside another move with it.
    virtual void SetParentDefaults();
    // Places every control for the window's present size.
    virtual void Resize();

    void Kill() override;
    void Reset(bool) override {}
    bool ResetRequired() override { return false; }
    void SetAlerts() override {}
    int TakeEvent() override;
    void Update() override {}
    void UpdateWindow() override {}

private:
    struct Place {
        long long x = 0, y = 0, width = 0, height = 0;
        int parent = 0;
    };
    Place placed(int control, long long width, long long height, std::map<int, Place>& done) const;

    ui::Window* window_ = nullptr;
    int strategy_ = AppStrategy_Resize;
    long long designWidth_ = 0, designHeight_ = 0;
    long long minWidth_ = 0, minHeight_ = 0;
    std::map<int, Place> design_;
    std::map<int, int> rules_;
    bool parentDefaults_ = false;
    bool pending_ = false; // the window's size is not yet the one its controls are placed for
};

} // namespace vx::abc
