// The listings' shared run.
#include "assistant/listing_run.h"

#include "assistant/globals.h"
#include "platform/abc/print_preview.h"

namespace vxta {

ListingRun::ListingRun(ui::Report& report, std::string_view progressTitle, long lines)
    : report_(report) {
    VXTrn.TRANSLATEREPORT(report_);
    report_.OPEN();
    progress_.emplace(progressTitle, lines);
    cursor_.emplace();
}

void ListingRun::print(const ui::ReportBand& line) {
    progress_->count();
    report_.PRINT(line);
}

void ListingRun::finish() {
    report_.CLOSE();
    cursor_.reset();
    progress_.reset();
    abc::PrintPreviewClass preview;
    preview.Init(report_);
    preview.WindowTitle = VXTrn.TRANSLATESTRING(report_.name(), engine::TYPE_WinTitle);
    if (preview.Display()) preview.Print();
    preview.Kill();
}

} // namespace vxta
