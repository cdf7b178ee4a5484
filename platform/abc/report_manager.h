// The report manager: a progress window driven by its timer. Each tick runs a number of
// records of the process (Next, then TakeRecord); the end of the view, or a record step
// that answers Fatal, ends the run with the response completed; the Cancel control ends it
// with cancelled. With a report, the report is opened before the first record, the detail
// band (when one is given) is printed once a record, and the report is closed at the end.
// A completed report then goes to the preview (unless SkipPreview), and to the printer when
// the user chose to print there; without a preview it goes to the printer at once. A
// cancelled report prints nothing.
#pragma once

#include "platform/abc/window_manager.h"

namespace vx::ui {
class Report;
class ReportBand;
} // namespace vx::ui

namespace vx::abc {

class PrintPreviewClass;
class ProcessClass;

class ReportManager : public WindowManager {
public:
    using WindowManager::Init;
    using WindowManager::Open;
    // The process, report and preview this window drives; call before Open.
    void Init(ProcessClass& process, ui::Report* report = nullptr,
              PrintPreviewClass* preview = nullptr);

    // Printed for every record the process takes.
    const ui::ReportBand* Detail = nullptr;
    bool SkipPreview = false;
    // True once the report's pages went to the printer.
    bool Printed = false;

    void Open() override;
    int TakeWindowEvent() override;
    int Kill() override;
    ProcessClass* Process() const { return process_; }

    // Runs one timer tick's records; Fatal when the run ended.
    virtual int TakeCycle();
    // One record: the process's record step, then the detail band.
    virtual int TakeRecord();
    // The completed report to the preview and the printer.
    virtual void EndReport();

private:
    int finish();
    ProcessClass* process_ = nullptr;
    ui::Report* report_ = nullptr;
    PrintPreviewClass* preview_ = nullptr;
    bool started_ = false;
    bool finished_ = false;
};

} // namespace vx::abc
