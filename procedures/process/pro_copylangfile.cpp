// PRO:CopyLangFile: the texts, hot keys and entry types of the current project's language
// file copied into a new language file that the user names, with blank replacements, to start
// a further language from the same texts. The source is read whole first; nothing is written
// when the user cancels the read, the confirmation or the save dialog, or names the project's
// own file. The new file is written whole under a temporary name and only then put in the
// place of a file of the chosen name: until the copy is complete that file stays as it was.
// Afterwards G_LANGFILE names the project's file again and it is open.
#include <string>
#include <vector>

#include "platform/data/file.h"
#include "platform/data/file_replacement.h"
#include "platform/rtl/error.h"
#include "platform/rtl/path.h"
#include "platform/rtl/system.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"
#include "procedures/common/message.h"
#include "procedures/common/open_error.h"
#include "procedures/common/translate.h"
#include "procedures/process/conversion.h"
#include "procedures/process/vxsmp.h"
#include "suitedata/vxsmf.h"
#include "utility/debug_log.h"
#include "utility/okcancel.h"
#include "utility/paths.h"

namespace vxsmp {

namespace {

namespace rtl = vx::rtl;
namespace ui = vx::ui;
using namespace vxsmf;
using vx::utility::E;

struct Entry {
    std::string lookup, hotKey, type;
};

using vx::procedures::tr;

// The save dialog until the new file is created, under a temporary name beside the chosen one,
// and open (true), or the user gives up (false).
bool openTarget(const std::string& source, vx::data::FileReplacement& target) {
    const std::string ext(rtl::clipped(G_LTFEXT.str()));
    const std::string mask = tr("Language File") + "|*." + ext + "|" + tr("All") + "|*.*";
    auto& ltf = LANGFILE();
    std::string chosen = "*." + ext;
    const std::string folder = vx::utility::EXTRACTPATH(source);
    if (!folder.empty()) chosen = rtl::joinPath(folder, chosen);
    for (;;) {
        if (!ui::FILEDIALOG(tr("Save File"), chosen, mask,
                            ui::FILE_Save | ui::FILE_KeepDir | ui::FILE_LongName))
            return false;
        if (sameFile(chosen, source)) {
            refuseSameFile(chosen);
            continue;
        }
        if (target.begin(rtl::nativePath(chosen)) == 0) {
            G_LANGFILE = target.temporary();
            ltf.CREATE();
            if (rtl::ERRORCODE() == 0)
                ltf.OPEN(vx::data::mode::ReadWrite | vx::data::mode::DenyNone);
            if (rtl::ERRORCODE() == 0) return true;
        }
        if (!vx::procedures::retryAfterOpenError(rtl::ERRORCODE(), rtl::clipped(rtl::ERROR())))
            return false;
    }
}

} // namespace

void PRO_CopyLangFile() {
    GLOBALRESPONSE = 2;
    if (vx::procedures::okCancel(
            tr("Create New File"),
            tr("This procedure will create a new Language Translation File (LTF).")) ==
        rtl::BUTTON_CANCEL)
        return;
    auto& ltf = LANGFILE();
    ltf.CLOSE();
    G_LANGFILE = PROJECTS().rec.RESOURCEFILENAME.str();
    const std::string source(rtl::clipped(G_LANGFILE.str()));
    const auto restore = [&] {
        ltf.CLOSE();
        G_LANGFILE = source;
        ltf.OPEN(vx::data::mode::ReadWrite | vx::data::mode::DenyNone);
    };
    if (ACCESS_LANGFILE->Open()) return restore();

    std::vector<Entry> entries;
    ltf.SEND("QUICKSCAN=on");
    ltf.SET();
    const auto readOne = [&] {
        if (!nextRecord(ltf)) return false;
        entries.push_back({ltf.rec.LOOKUP.str(), ltf.rec.LUHOTKEY.str(), ltf.rec.ENTRYTYPE.str()});
        E("Adding Langfile Queue", 0);
        return true;
    };
    const bool read =
        runReadPass("PRO:CopyLangFile", ltf.RECORDS(), readOne, {}, "Preparing Language File");
    ACCESS_LANGFILE->Close();
    G_LANGFILEISOPEN = 0;
    if (!read) return restore();
    const std::string saved = rtl::PATH();
    ltf.CLOSE();
    vx::data::FileReplacement target;
    const bool opened = openTarget(source, target);
    rtl::SETPATH(saved);
    if (!opened) return restore();
    G_LANGFILEISOPEN = 1;

    InsertTally tally;
    ltf.STREAM();
    for (const Entry& e : entries) {
        ltf.CLEAR();
        ltf.rec.LOOKUP = e.lookup;
        ltf.rec.LUHOTKEY = e.hotKey;
        ltf.rec.ENTRYTYPE = e.type;
        bool duplicate = false;
        if (!tally.insert(ltf, &duplicate) && !duplicate) E("Adding LangFile:", 0);
    }
    tally.flush(ltf);
    ltf.CLOSE();
    // Only a whole copy takes the chosen file's place.
    const bool placed = tally.complete() && target.putInPlace() == 0;
    if (tally.complete() && !placed) reportNotReplaced(target.target());
    restore();
    tally.report();
    GLOBALRESPONSE = placed ? 1 : 2;
}

} // namespace vxsmp
