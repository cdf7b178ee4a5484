// The progress window that drives an import on its timer.
#include "procedures/process/import_progress.h"

#include "platform/ui/properties.h"

namespace vxsmp {

namespace ui = vx::ui;

ImportProgressWindow::ImportProgressWindow(ui::Window& w, std::string_view procedure,
                                           SourceImport& import, std::string title,
                                           std::string userString)
    : ProgressWindow(w, procedure, std::move(userString)), import_(import),
      title_(std::move(title)) {}

void ImportProgressWindow::AfterOpen() {
    ProgressWindow::AfterOpen();
    if (!title_.empty()) w_.setProperty(0, ui::PROP_Text, title_);
}

bool ImportProgressWindow::step() {
    return import_.step(kImportLinesPerCycle);
}

int ImportProgressWindow::percentDone() const {
    return import_.percentDone();
}

} // namespace vxsmp
