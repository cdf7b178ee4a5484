// The progress window that drives an import on its timer.
#include "procedures/process/import_progress.h"

#include "platform/ui/properties.h"
#include "platform/ui/resource.h"

namespace vxsmp {

namespace ui = vx::ui;

ImportProgressWindow::ImportProgressWindow(ui::Window& w, std::string_view procedure,
                                           SourceImport& import, std::string title,
                                           std::string userString)
    : ProgressWindow(w, procedure, std::move(userString)), import_(import),
      title_(std::move(title)) {}

// The title is set only after the base window has opened, and only when one was given: an empty
// title keeps the window's own.
void ImportProgressWindow::AfterOpen() {
    ProgressWindow::AfterOpen();
    if (!title_.empty()) w_.setProperty(0, ui::PROP_Text, title_);
}

bool ImportProgressWindow::step() {
    // A false here, once the import has read its file to the end, ends the window's run.
    return import_.step(kImportLinesPerCycle);
}

int ImportProgressWindow::percentDone() const {
    return import_.percentDone();
}

bool runImportInWindow(SourceImport& import, std::string_view module, std::string_view window,
                       std::string_view procedure, std::string title, std::string userString) {
    // The outcome is filled even when open() fails, so the source or target error still reaches
    // lastImportOutcome() and the failure report.
    ImportOutcome outcome;
    const bool opened = import.open();
    if (opened) {
        ui::Window w = ui::loadWindow(module, window);
        ImportProgressWindow manager(w, procedure, import, std::move(title), std::move(userString));
        manager.run();
        import.close();
        outcome.run = true;
        outcome.cancelled = manager.cancelled();
    }
    outcome.sourceError = import.sourceError();
    outcome.sourceErrorText = import.sourceErrorText();
    outcome.targetError = import.targetError();
    outcome.tally = import.tally();
    lastImportOutcome() = outcome;
    reportImportFailures(outcome);
    return opened;
}

} // namespace vxsmp
