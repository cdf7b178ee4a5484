// The progress window of an import: it runs a SourceImport a slice at a time on its timer,
// moving the bar by the part of the file read, until the file ends or the user presses
// Cancel. PRO:ImportSource and PRO:SouP each open their own window with it.
#pragma once

#include <string>

#include "procedures/import/source_import.h"
#include "procedures/process/progress_window.h"

namespace vxsmp {

class ImportProgressWindow : public ProgressWindow {
public:
    // `title`, when given, replaces the window's title once it is open; `userString` is shown
    // above the bar.
    ImportProgressWindow(vx::ui::Window& w, std::string_view procedure, SourceImport& import,
                         std::string title = {}, std::string userString = {});

protected:
    bool step() override;
    int percentDone() const override;
    void AfterOpen() override;

private:
    SourceImport& import_;
    std::string title_;
};

// Opens `import` and runs it in the progress window `window` of resource module `module`;
// the outcome goes to lastImportOutcome() and is reported. False when the import's files
// did not open (nothing was read).
bool runImportInWindow(SourceImport& import, std::string_view module, std::string_view window,
                       std::string_view procedure, std::string title = {},
                       std::string userString = {});

// Tells the user, outside the project run, that the target could not be opened or that
// entries could not be stored (once, with their number and the first error).
void reportImportFailures(const ImportOutcome& outcome);

// The lines read in one timer event: enough that the timer is not the import's pace, few
// enough that Cancel answers at once.
inline constexpr long long kImportLinesPerCycle = 2000;

} // namespace vxsmp
