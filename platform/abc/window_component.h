// What a window manager asks of the parts it holds (browses, look-ups, toolbars, resizers):
// they see every event and take part in the window's update and reset.
#pragma once

namespace vx::abc {

class WindowComponent {
public:
    virtual ~WindowComponent() = default;
    virtual void Kill() = 0;
    virtual void Reset(bool force) = 0;
    // True when the component must be reset after the event just handled.
    virtual bool ResetRequired() = 0;
    virtual void SetAlerts() = 0;
    // A Level: Benign lets the window go on with the event.
    virtual int TakeEvent() = 0;
    // The window's controls into the component's variables.
    virtual void Update() = 0;
    // The component's state onto the window.
    virtual void UpdateWindow() = 0;
};

} // namespace vx::abc
