// The run both listings make: the report translated by the program's engine, the progress
// window over the lines to print and the busy cursor while they print; at the end the pages
// go to the preview, and to the printer when the user chooses to print there.
#pragma once

#include <optional>
#include <string_view>

#include "assistant/progress.h"
#include "platform/ui/feedback.h"
#include "platform/ui/report.h"

namespace vxta {

class ListingRun {
public:
    // Translates and opens `report`; `lines` is the progress window's range.
    ListingRun(vx::ui::Report& report, std::string_view progressTitle, long lines);
    ListingRun(const ListingRun&) = delete;
    ListingRun& operator=(const ListingRun&) = delete;

    // One detail line, counted on the progress window.
    void print(const vx::ui::ReportBand& line);
    // Ends the report, the cursor and the progress window, then shows the pages.
    void finish();

private:
    vx::ui::Report& report_;
    std::optional<vx::ui::WaitCursor> cursor_;
    std::optional<ProgressWindow> progress_;
};

} // namespace vxta
