// A report's pages to the display: previewed, printed or written as PDF. The calling
// platform thread waits for the display's answer without the run lock, as for a message
// box. Outside a platform thread, without a display, or when the session ends, nothing is
// shown and the answer is cancelled.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/change.h"
#include "platform/ui/input.h"
#include "platform/ui/report_page.h"

namespace vx::ui {

class Report;

struct ReportOutput {
    std::string_view title;
    const std::vector<ReportPage>* pages = nullptr;
    int pageWidth = 8500; // thousandths of an inch, as the page is printed
    int pageHeight = 11000;
};
// The pages and paper of a report that has printed (CLOSE); the report must outlive it.
ReportOutput outputOf(const Report& report);

// The general request: `file` names the PDF for ReportAction::Pdf. A PDF without a file
// name is refused (cancelled, ERRORCODE 54) before the display is asked.
input::ReportOutcome showReport(const ReportOutput& output, change::ReportAction action,
                                std::string_view file = {});

// The preview: true when the user chose to print the pages.
bool previewReport(const ReportOutput& output);
// Printing on a printer the user picks: true when printed.
bool printReport(const ReportOutput& output);
// The pages as a PDF file: true when written.
bool writeReportPdf(const ReportOutput& output, std::string_view file);

} // namespace vx::ui
