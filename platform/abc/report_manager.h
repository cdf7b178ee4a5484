// The report manager: a progress window driven by its timer. Each tick runs a number of
// records of the process (Next, TakeRecord); the end of the view, or a record step that
// answers Fatal, ends the run with the response completed; the Cancel control ends it with
// cancelled. With a report, the report is opened before the first record and closed at the
// end (its pages are then in the report's page model).
#pragma once

#include "platform/abc/window_manager.h"

namespace vx::ui {
class Report;
}

namespace vx::abc {

class ProcessClass;

class ReportManager : public WindowManager {
public:
    using WindowManager::Init;
    using WindowManager::Open;
    // The process (and report) this window drives; call before Open.
    void Init(ProcessClass& process, ui::Report* report = nullptr);

    void Open() override;
    int TakeWindowEvent() override;
    int Kill() override;
    ProcessClass* Process() const { return process_; }

    // Runs one timer tick's records; Fatal when the run ended.
    virtual int TakeCycle();

private:
    int finish();
    ProcessClass* process_ = nullptr;
    ui::Report* report_ = nullptr;
    bool started_ = false;
    bool finished_ = false;
};

} // namespace vx::abc
