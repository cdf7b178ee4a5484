// The shared progress window of the program's long processes (reading and writing the
// language file, ...): opened on the calling thread with a translated title and the number
// of units, counted up unit by unit. The bar is redrawn, and the event loop gets a turn,
// when its shown percentage changes: finer steps cannot be seen, and a turn ends the file's
// read-ahead.
#pragma once

#include <string_view>

#include "platform/ui/window.h"

namespace vxta {

class ProgressWindow {
public:
    ProgressWindow(std::string_view title, long units);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void count();
    // Counts up to `units` at once (the import counts the bytes of each line it read).
    void countTo(long units);

private:
    vx::ui::Window w_;
    int bar_ = 0;
    long units_ = 0;
    long shownPercent_ = -1;
};

} // namespace vxta
