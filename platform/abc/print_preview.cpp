/*
 * Holds a pointer to a report and sends its pages to the preview, the printer or a PDF file. Each
 * goes through an output built from the report, with WindowTitle as its title when that title is
 * not blank. Every output call answers false without a report or when the report has no pages.
 */
#include "platform/abc/print_preview.h"

#include "platform/rtl/text.h"
#include "platform/ui/report.h"
#include "platform/ui/reportoutput.h"

namespace vx::abc {

namespace {

ui::ReportOutput outputWithTitle(const ui::Report& report, const std::string& title) {
    ui::ReportOutput output = ui::outputOf(report);
    // A blank title leaves the title that outputOf gave the output.
    if (!rtl::clipped(title).empty()) output.title = title;
    return output;
}

} // namespace

void PrintPreviewClass::Init(const ui::Report& report) {
    report_ = &report;
}

void PrintPreviewClass::Kill() {
    report_ = nullptr;
}

int PrintPreviewClass::pageCount() const {
    return report_ ? static_cast<int>(report_->pages().size()) : 0;
}

bool PrintPreviewClass::Display() {
    if (pageCount() == 0) return false;
    return ui::previewReport(outputWithTitle(*report_, WindowTitle));
}

bool PrintPreviewClass::Print() {
    if (pageCount() == 0) return false;
    return ui::printReport(outputWithTitle(*report_, WindowTitle));
}

bool PrintPreviewClass::WritePdf(std::string_view file) {
    if (pageCount() == 0) return false;
    return ui::writeReportPdf(outputWithTitle(*report_, WindowTitle), file);
}

} // namespace vx::abc
