/*
 * Drives a process from a window's timer. Open makes sure the window has a timer, and each timer
 * event runs TakeCycle. On the first tick it opens the report and starts the process, then it
 * reads up to RecordsPerCycle records. finish marks the run over, defaults the response to
 * completed, closes the report and hands a completed one to EndReport. started_ keeps the start to
 * one time, and finished_ stops later ticks from running records.
 */
#include "platform/abc/report_manager.h"

#include "platform/abc/print_preview.h"
#include "platform/abc/process_class.h"
#include "platform/ui/report.h"
#include "platform/ui/reportoutput.h"
#include "platform/ui/runtime.h"

namespace vx::abc {

void ReportManager::Init(ProcessClass& process, ui::Report* report, PrintPreviewClass* preview) {
    process_ = &process;
    report_ = report;
    preview_ = preview;
    if (preview_ && report_) preview_->Init(*report_);
    started_ = false;
    finished_ = false;
    Printed = false;
}

void ReportManager::Open() {
    WindowManager::Open();
    if (!hasWindow() || !Opened) return;
    // The run is driven by the timer: a window without one gets the shortest.
    if (window().property(0, ui::PROP_Timer).integer() <= 0)
        window().setProperty(0, ui::PROP_Timer, 1);
}

int ReportManager::TakeWindowEvent() {
    if (int level = WindowManager::TakeWindowEvent(); level != Benign) return level;
    if (ui::EVENT() == ui::EVENT_Timer && process_ && !finished_) return TakeCycle();
    return Benign;
}

int ReportManager::TakeCycle() {
    if (!started_) {
        started_ = true;
        if (report_) report_->OPEN();
        // A process that cannot start ends the run at once, which closes the report already
        // opened.
        if (process_->Start(hasWindow() ? &window() : nullptr) != Benign) return finish();
    }
    for (int i = 0; i < process_->RecordsPerCycle; ++i) {
        if (process_->Next() != Benign) return finish();
        // Only Fatal from the record step ends the run; other levels go on to the next record,
        // without the detail band printed for that record.
        if (TakeRecord() == Fatal) return finish();
    }
    return Benign;
}

int ReportManager::TakeRecord() {
    int level = process_->TakeRecord();
    if (level == Benign && report_ && Detail && report_->isOpen()) report_->PRINT(*Detail);
    return level;
}

int ReportManager::finish() {
    finished_ = true;
    if (Response == NoResponse) Response = RequestCompleted;
    if (report_ && report_->isOpen()) {
        report_->CLOSE();
        if (Response == RequestCompleted) EndReport();
    }
    return Fatal;
}

void ReportManager::EndReport() {
    if (!report_ || Printed) return;
    if (preview_ && !SkipPreview) {
        // Printed is set only when the user chose to print in the preview, and then holds whether
        // printing succeeded.
        if (preview_->Display()) Printed = preview_->Print();
        return;
    }
    Printed = ui::printReport(ui::outputOf(*report_));
}

int ReportManager::Kill() {
    if (process_) process_->Close();
    // A cancelled report still gets its last page closed, but is not printed.
    if (report_ && report_->isOpen()) report_->CLOSE();
    if (preview_) preview_->Kill();
    return WindowManager::Kill();
}

} // namespace vx::abc
