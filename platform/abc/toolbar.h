// The toolbar and its targets. The standard buttons 3001-3010 act on the current target: a
// list box (scroll, insert, change, delete, select), a relation tree (move among parents and
// children) or an update form (save, then go on). A target shows the buttons it handles when
// it becomes current (TAKETOOLBAR).
#pragma once

#include <utility>
#include <vector>

#include "platform/abc/window_component.h"

namespace vx::ui {
class Window;
}

namespace vx::abc {

enum ToolbarButton : int {
    Toolbar_Insert = 3001,
    Toolbar_Change = 3002,
    Toolbar_Delete = 3003,
    Toolbar_Select = 3004,
    Toolbar_Bottom = 3005,
    Toolbar_Top = 3006,
    Toolbar_PageDown = 3007,
    Toolbar_PageUp = 3008,
    Toolbar_Down = 3009,
    Toolbar_Up = 3010,
};
inline constexpr int kFirstToolbarButton = Toolbar_Insert;
inline constexpr int kLastToolbarButton = Toolbar_Up;

class ToolbarTarget {
public:
    ToolbarTarget() = default;
    virtual ~ToolbarTarget() = default;
    ToolbarTarget(const ToolbarTarget&) = delete;
    ToolbarTarget& operator=(const ToolbarTarget&) = delete;

    // Shows the buttons this target handles (enabled) and the others (disabled).
    virtual void DisplayButtons();
    // The target became current.
    virtual void TAKETOOLBAR();
    // Button `button` pressed: true when the target acted on it.
    virtual bool TakeButton(int button);
    // The buttons this target handles.
    virtual bool Handles(int button) const;

    void Init(ui::Window& window, int control);
    int control() const { return control_; }

protected:
    ui::Window* window_ = nullptr;
    int control_ = 0;
};

class ToolbarListboxClass : public ToolbarTarget {
public:
    int InsertButton = 0;
    int ChangeButton = 0;
    int DeleteButton = 0;
    int SelectButton = 0;
    bool TakeButton(int button) override;
    bool Handles(int button) const override;
};

class ToolbarReltreeClass : public ToolbarTarget {
public:
    bool TakeButton(int button) override;
    bool Handles(int button) const override;
};

class ToolbarUpdateClass : public ToolbarTarget {
public:
    int Request = 0;
    int OkControl = 0;
    // The button that saved the record last (what to do next is the form's).
    int LastButton = 0;
    bool TakeButton(int button) override;
    bool Handles(int button) const override;
};

class ToolbarClass : public WindowComponent {
public:
    virtual void Init(ui::Window& window);
    // The standard buttons, made on the window's toolbar.
    void CreateButtons();
    void AddTarget(ToolbarTarget& target, int control);
    // The target of `control` becomes current.
    virtual void SetTarget(int control);
    ToolbarTarget* currentTarget() const { return current_; }

    void Kill() override;
    void Reset(bool) override {}
    bool ResetRequired() override { return false; }
    void SetAlerts() override {}
    int TakeEvent() override;
    void Update() override {}
    void UpdateWindow() override {}

private:
    ui::Window* window_ = nullptr;
    std::vector<std::pair<int, ToolbarTarget*>> targets_;
    ToolbarTarget* current_ = nullptr;
};

} // namespace vx::abc
