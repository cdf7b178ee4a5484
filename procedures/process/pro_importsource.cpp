// PRO:ImportSource: the literals of one source file into the language file (mode 1) or the
// string file (mode 2), or a scan that stores nothing (any other mode). Alone it asks for the
// file; in the project run (G_ISBATCH) it imports G_SOU.
#include "platform/rtl/error.h"
#include "platform/rtl/path.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/resource.h"
#include "procedures/common/message.h"
#include "procedures/common/open_error.h"
#include "procedures/common/translate.h"
#include "procedures/import/source_import.h"
#include "procedures/process/import_progress.h"
#include "procedures/process/vxsmp.h"
#include "suitedata/vxsmf.h"
#include "utility/paths.h"

namespace vxsmp {

namespace {

namespace rtl = vx::rtl;
namespace ui = vx::ui;
using namespace vxsmf;

constexpr std::string_view kResourceModule = "vxsmp$vxsmp003";
constexpr std::string_view kProgressWindow = "VXSMP003$PROGRESSWINDOW";
constexpr std::string_view kMasks = "TXA|*.txa|CLW|*.clw|TPW|*.tpw|TPL|*.tpl|All|*.*";

using vx::procedures::tr;

// The file dialog with its Retry: true once a readable file is chosen (G_SOU names it).
bool chooseSource() {
    G_TXTISUSED = 0;
    for (;;) {
        if (!G_SOU.blank()) rtl::SETPATH(vx::utility::EXTRACTPATH(G_SOU.clip()));
        if (!ui::FILEDIALOG(tr("Open Source File"), G_SOU, kMasks,
                            ui::FILE_KeepDir | ui::FILE_LongName))
            return false;
        SourceLines probe;
        int error = 0;
        if (probe.open(G_SOU.str(), error)) {
            G_TXTISUSED = 1;
            return true;
        }
        if (!vx::procedures::retryAfterOpenError(error, probe.errorText())) return false;
    }
}

} // namespace

void reportImportFailures(const ImportOutcome& outcome) {
    if (G_ISBATCH) return; // the project run reports them once at its end
    if (!outcome.targetError.empty())
        vx::procedures::message(outcome.targetError, tr("File Error"), rtl::ICON_EXCLAMATION);
    else if (outcome.tally.failed > 0)
        vx::procedures::message(std::to_string(outcome.tally.failed) + " " +
                                    tr("entries could not be stored:") + " " +
                                    outcome.tally.firstFailure,
                                tr("File Error"), rtl::ICON_EXCLAMATION);
}

void PRO_ImportSource(BYTE mode) {
    lastImportOutcome() = ImportOutcome{};
    if (!G_ISBATCH && !chooseSource()) {
        GLOBALRESPONSE = 2;
        return;
    }
    SourceImport import(SourceImport::Kind::Source, mode);
    if (!runImportInWindow(import, kResourceModule, kProgressWindow, "PRO:ImportSource"))
        GLOBALRESPONSE = 2;
}

} // namespace vxsmp
