// The progress window of a process that works a slice at a time on the window's timer (the
// standard progress window of resources/progress_window.h): after each slice the bar and the
// percentage line below it show how far the work is, the line above the bar names what is
// worked on, and Cancel ends the window as cancelled. A derived window does one slice in
// step() and says in percentDone() how far it is.
#pragma once

#include <string>
#include <string_view>

#include "procedures/common/procedure_window.h"

namespace vxsmp {

class ProgressWindow : public vx::procedures::ProcedureWindow {
public:
    // `userString` is shown above the bar.
    ProgressWindow(vx::ui::Window& w, std::string_view procedure, std::string userString);
    int TakeWindowEvent() override;
    int TakeAccepted() override;
    int TakeCloseEvent() override;

    // The user pressed Cancel, or the window was closed before its work came to its end.
    bool cancelled() const { return cancelled_; }
    // The work came to its end (step() answered false).
    bool ended() const { return ended_; }

protected:
    // One slice of the work; false when there is no more.
    virtual bool step() = 0;
    // How far the work is, 0 to 100.
    virtual int percentDone() const = 0;
    void AfterOpen() override;
    // Shows `text` above the bar in place of the user string.
    void showUserString(const std::string& text);
    int cancelControl() const { return cancel_; }

private:
    void showProgress();
    std::string userString_;
    int bar_ = 0, percent_ = 0, cancel_ = 0;
    int shown_ = -1;
    bool cancelled_ = false, ended_ = false;
};

} // namespace vxsmp
