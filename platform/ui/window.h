// A window of the model: an application frame, an MDI child, a window or a modal dialog,
// with its controls numbered as the resource declares them (a frame's menus and toolbar
// negative). Properties are read and written by number (properties.h); a control bound to
// a use variable shows it through its picture (DISPLAY) and writes it back (UPDATE).
//
// A Window is a handle owned by the window procedure that opens it. Every operation must
// run on a platform thread holding the run lock (see runtime.h); the thread that OPENs a
// window owns it and runs its ACCEPT loop. Destroying an open Window closes it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/rowsource.h"
#include "platform/rtl/value.h"
#include "platform/ui/change.h"
#include "platform/ui/usevariable.h"

namespace vx::ui {

struct WindowModel;

class Window {
public:
    Window();                           // no window: a handle to assign to
    Window(std::string name, int type); // CREATE_Application or CREATE_Window, no controls
    Window(Window&&) noexcept;
    Window& operator=(Window&&) noexcept;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    explicit operator bool() const { return model_ != nullptr; }
    WindowId id() const;
    const std::string& name() const;
    // The width and height (dialog units) the window was designed with: as its resource
    // declares them, whatever size it was given since (a size restored from an INI file);
    // for a window made without a resource, its present size.
    std::pair<long long, long long> designSize() const;
    // The width and height (dialog units, blank when not known) the window has when it is
    // not maximised: its size now, or while the user has it maximised the size it is
    // restored to.
    std::pair<rtl::Value, rtl::Value> normalSize() const;

    // OPEN: shows the window on the calling thread, which owns it from now on, and queues
    // its open-window event. `procedure` names the window procedure (test drivers find
    // windows by it); blank: the resource name.
    void OPEN(std::string_view procedure = {});
    void CLOSE();
    bool isOpen() const;

    // Properties by number; control 0 is the window itself. Reading a property never set
    // gives blank; an unknown control gives blank and writing to it does nothing.
    rtl::Value property(int control, int property, int index = 0) const;
    void setProperty(int control, int property, const rtl::Value& value, int index = 0);

    // Controls.
    // CREATE: a new control of `type` (CREATE_...) held by `parent`; `number` 0 takes the
    // next free positive number. Returns the number, 0 when the number is taken or the
    // type or parent is not valid.
    int CREATE(int number, int type, int parent = 0);
    // DESTROY: removes the control and every control it holds; nothing when it is absent.
    void DESTROY(int control);
    bool exists(int control) const;
    std::vector<int> controls() const; // in order
    // The control declared with this equate ("?LIST"), compared without regard to case;
    // 0 when none.
    int feq(std::string_view equate) const;
    void setEquate(int control, std::string_view equate);

    // Use variables and row sources.
    void USE(int control, std::shared_ptr<UseVariable> variable);
    // The rows a list or combo shows; the source must outlive the window.
    void FROM(int control, rtl::RowSource* rows);

    // DISPLAY: use variables to controls (0: every control), and rows of lists whose source
    // changed. UPDATE: controls to use variables (0: every control).
    void DISPLAY(int control = 0);
    void UPDATE(int control = 0);
    // SELECT: gives the control the focus; for entries, with start/end the selected
    // characters (1-based; end 0: to the end of the text).
    void SELECT(int control, int start = 0, int end = 0);
    // CHANGE: the use variable takes the value, and the control shows it. Without a use
    // variable an entry-like control shows the value through its picture and a progress bar
    // moves to it.
    void CHANGE(int control, const rtl::Value& value);
    // ALERT: a key that the window reports as an alert-key event.
    void ALERT(int keyCode);

    void HIDE(int control) { setProperty(control, 0x7C65, 1); }
    void UNHIDE(int control) { setProperty(control, 0x7C65, 0); }
    void DISABLE(int control) { setProperty(control, 0x7C5F, 1); }
    void ENABLE(int control) { setProperty(control, 0x7C5F, 0); }

    WindowModel* model() const { return model_; }
    // A handle that does not own the window (closing and destroying stay with the owner).
    static Window borrow(WindowModel* model);

private:
    std::unique_ptr<WindowModel> owned_;
    WindowModel* model_ = nullptr;
};

} // namespace vx::ui
