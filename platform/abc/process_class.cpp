/*
 * Tracks a run's progress over the view. Start binds the progress window, zeroes the counters,
 * takes the file's record count when none was set, and restarts the view through Reset. TakeRecord
 * counts each record and redraws the progress only when the whole percent changes.
 */
#include "platform/abc/process_class.h"

#include <algorithm>

#include "platform/abc/relation_manager.h"
#include "platform/data/statements.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtime.h"
#include "platform/ui/window.h"

namespace vx::abc {

int ProcessClass::Start(ui::Window* window) {
    window_ = window;
    RecordsProcessed = 0;
    PercentDone = 0;
    if (RecordsToProcess <= 0) RecordsToProcess = data::RECORDS(file());
    if (window_ && ProgressControl) {
        window_->setProperty(ProgressControl, ui::PROP_RangeLow, 0);
        window_->setProperty(ProgressControl, ui::PROP_RangeHigh, 100);
    }
    showProgress();
    return Reset();
}

void ProcessClass::showProgress() {
    if (!window_) return;
    // CHANGE moves a bar with or without a use variable (PROP_Use alone would only move a
    // bar that has one).
    if (ProgressControl) window_->CHANGE(ProgressControl, PercentDone);
    if (PercentControl)
        window_->setProperty(PercentControl, ui::PROP_Text,
                             std::to_string(PercentDone) + "% Completed");
}

int ProcessClass::TakeRecord() {
    ++RecordsProcessed;
    // The percent is an integer capped at 100: 3 of 8 records gives 300 / 8 = 37. Without a record
    // count, every record shows 100.
    int percent =
        RecordsToProcess > 0
            ? static_cast<int>(std::min<long long>(100, RecordsProcessed * 100 / RecordsToProcess))
            : 100;
    if (percent != PercentDone) {
        PercentDone = percent;
        showProgress();
    }
    if (RecordsProcessed % 10 == 0) ui::YIELD();
    return Benign;
}

} // namespace vx::abc
