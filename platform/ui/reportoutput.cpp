/*
 * Hands a report's printed pages to the display and turns the display's answer into a result.
 * outputOf wraps a report's name, its page vector and its page size. showReport checks the PDF
 * file name, then builds a ReportRequested under a new request id, notifies the runtime and waits
 * for the answer to that id. The three wrappers reduce that outcome to a bool.
 */
#include "platform/ui/reportoutput.h"

#include "platform/rtl/error.h"
#include "platform/rtl/text.h"
#include "platform/ui/report.h"
#include "platform/ui/runtime.h"
#include "platform/ui/runtimestate.h"

namespace vx::ui {

ReportOutput outputOf(const Report& report) {
    // Points at the report's own page vector rather than copying it. Pages the report adds later
    // are therefore seen here. The page size is read now, with landscape already applied.
    return {report.name(), &report.pages(), report.pageWidth(), report.pageHeight()};
}

input::ReportOutcome showReport(const ReportOutput& output, change::ReportAction action,
                                std::string_view file) {
    using input::ReportOutcome;
    // The file name is checked before the run lock and the display, so a blank PDF name sets the
    // error even when no display is present.
    if (action == change::ReportAction::Pdf && rtl::clipped(file).empty()) {
        rtl::setError(rtl::NoFileSpecifiedErr);
        return ReportOutcome::Cancelled;
    }
    Runtime& rt = Runtime::instance();
    if (!holdsRunLock() || !rt.display.load()) return ReportOutcome::Cancelled;
    change::ReportRequested request;
    request.id = rt.newRequest();
    request.thread = THREAD();
    request.title = rtl::clipped(output.title);
    // With no pages pointer, request.pages is left as the request was constructed.
    if (output.pages) request.pages = *output.pages;
    request.pageWidth = output.pageWidth;
    request.pageHeight = output.pageHeight;
    request.action = action;
    request.file = rtl::clipped(file);
    // The id is saved before the request is moved into notify, because awaitAnswer needs it
    // afterwards.
    RequestId id = request.id;
    rt.notify(std::move(request));
    auto answer = rt.awaitAnswer(id);
    // No answer, or an answer of any other kind, is treated as cancelled.
    const auto* reply = answer ? std::get_if<input::AnswerReport>(&*answer) : nullptr;
    if (!reply) return ReportOutcome::Cancelled;
    // Only an outcome the action can have counts: a preview prints nothing itself, a printer
    // writes no file.
    switch (action) {
    case change::ReportAction::Preview:
    case change::ReportAction::Print:
        return reply->outcome == ReportOutcome::Printed ? ReportOutcome::Printed
                                                        : ReportOutcome::Cancelled;
    case change::ReportAction::Pdf:
        return reply->outcome == ReportOutcome::Written ? ReportOutcome::Written
                                                        : ReportOutcome::Cancelled;
    }
    // Reached only for an action value outside the three cases above.
    return ReportOutcome::Cancelled;
}

bool previewReport(const ReportOutput& output) {
    return showReport(output, change::ReportAction::Preview) == input::ReportOutcome::Printed;
}

bool printReport(const ReportOutput& output) {
    return showReport(output, change::ReportAction::Print) == input::ReportOutcome::Printed;
}

bool writeReportPdf(const ReportOutput& output, std::string_view file) {
    return showReport(output, change::ReportAction::Pdf, file) == input::ReportOutcome::Written;
}

} // namespace vx::ui
