// The progress window.
#include "assistant/progress.h"

#include "assistant/globals.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"

namespace vxta {

ProgressWindow::ProgressWindow(std::string_view title, long units)
    : w_(ui::loadWindow("vxta", "$PROGRESSWINDOW")), units_(units) {
    G_PROGRESS = 0;
    bar_ = w_.feq("?PROGRESSBAR");
    w_.setProperty(bar_, ui::PROP_RangeHigh, units > 0 ? units : 1);
    w_.OPEN("$PROGRESSWINDOW");
    VXTrn.TRANSLATE(w_);
    w_.setProperty(0, ui::PROP_Text, tr(title));
    w_.CHANGE(bar_, 0);
}

ProgressWindow::~ProgressWindow() {
    w_.CLOSE();
}

void ProgressWindow::count() {
    countTo(G_PROGRESS + 1);
}

void ProgressWindow::countTo(long units) {
    G_PROGRESS = units;
    long percent =
        units_ > 0 ? static_cast<long>(static_cast<long long>(G_PROGRESS) * 100 / units_) : 100;
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    w_.CHANGE(bar_, G_PROGRESS);
    // The event loop's turn comes with each step of the bar: a turn also ends the file's
    // read-ahead, so one every 10 units would read a large file ten rows a query.
    ui::YIELD();
}

} // namespace vxta
