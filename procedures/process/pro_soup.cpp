// PRO:SouP: the "Type=Text" lines of the text file of the current file-list row into the
// language file of the current project.
#include "procedures/process/pro_soup.h"
#include "procedures/process/import_progress.h"
#include "suitedata/vxsmf.h"
#include "utility/paths.h"

namespace vxsmp {

namespace {

using namespace vxsmf;

constexpr std::string_view kResourceModule = "vxsmp$vxsmp004";
constexpr std::string_view kProgressWindow = "P1$PROGRESSWINDOW";

} // namespace

void PRO_SouP() {
    lastImportOutcome() = ImportOutcome{};
    G_SOU = FILELIST().rec.FILENAME.clip();
    G_LANGFILE = PROJECTS().rec.RESOURCEFILENAME.clip();
    SourceImport import(SourceImport::Kind::TextFile, 1);
    runImportInWindow(import, kResourceModule, kProgressWindow, "PRO:SouP",
                      vx::utility::EXTRACTNAME(G_LANGFILE.clip()),
                      vx::utility::EXTRACTNAME(FILELIST().rec.FILENAME.clip()));
}

} // namespace vxsmp
