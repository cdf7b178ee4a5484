// The process manager: reads a view record by record for a progress window. Each record
// goes to TakeRecord, whose base is the record step: it counts the record, moves the
// progress (percent of the file's records) and lets other threads run every 10 records.
// A TakeRecord that answers Fatal ends the run.
#pragma once

#include "platform/abc/view_manager.h"

namespace vx::ui {
class Window;
}

namespace vx::abc {

class ProcessClass : public ViewManager {
public:
    using ViewManager::Init;

    long long RecordsToProcess = 0; // 0: the number of records of the file
    long long RecordsProcessed = 0;
    int PercentDone = 0;
    int RecordsPerCycle = 25;
    int ProgressControl = 0; // a progress bar, 0..100
    int PercentControl = 0;  // a text showing "n% Completed"

    // The window the progress is shown in, and the run restarted at the first record.
    virtual int Start(ui::Window* window);
    virtual int TakeRecord();

private:
    void showProgress();
    ui::Window* window_ = nullptr;
};

} // namespace vx::abc
