#include "platform/abc/report_manager.h"

#include "platform/abc/process_class.h"
#include "platform/ui/report.h"
#include "platform/ui/runtime.h"

namespace vx::abc {

void ReportManager::Init(ProcessClass& process, ui::Report* report) {
    process_ = &process;
    report_ = report;
    started_ = false;
    finished_ = false;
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
        if (process_->Start(hasWindow() ? &window() : nullptr) != Benign) return finish();
    }
    for (int i = 0; i < process_->RecordsPerCycle; ++i) {
        if (process_->Next() != Benign) return finish();
        if (process_->TakeRecord() == Fatal) return finish();
    }
    return Benign;
}

int ReportManager::finish() {
    finished_ = true;
    if (report_ && report_->isOpen()) report_->CLOSE();
    if (Response == NoResponse) Response = RequestCompleted;
    return Fatal;
}

int ReportManager::Kill() {
    if (process_) process_->Close();
    // A cancelled report still gets its last page closed.
    if (report_ && report_->isOpen()) report_->CLOSE();
    return WindowManager::Kill();
}

} // namespace vx::abc
