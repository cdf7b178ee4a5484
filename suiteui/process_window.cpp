/*
 * Drives a ProcessClass that the derived window owns. setUpProcess initialises it over a file, key
 * order and filter and ties it to the progress controls. cycle feeds it records on each timer
 * tick. Kill ends it before the window's own Kill.
 */
#include "suiteui/process_window.h"

#include <utility>

namespace vx::suiteui {

ProcessWindow::ProcessWindow(const ProgramContext& context, ui::Window& window,
                             std::string procedure, abc::ProcessClass& process)
    : ProgramWindow(context, window, std::move(procedure)), process_(process) {}

int ProcessWindow::Kill() {
    process_.Kill();
    return ProgramWindow::Kill();
}

void ProcessWindow::setUpProcess(abc::RelationManager& file, const data::Key& key,
                                 std::string_view filter) {
    process_.Init(file);
    process_.AddSortOrder(key);
    process_.SetFilter(filter);
    process_.ApplyFilter();
    process_.ProgressControl = control("?Progress:Thermometer");
    process_.PercentControl = control("?Progress:PctText");
}

bool ProcessWindow::cycle() {
    // With RecordsPerCycle zero or below, nothing is read and the pass is reported as still
    // running.
    for (int i = 0; i < process_.RecordsPerCycle; ++i)
        if (process_.Next() != abc::Benign || process_.TakeRecord() != abc::Benign) return false;
    return true;
}

} // namespace vx::suiteui
