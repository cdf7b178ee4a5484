// PRO:StrTo: the entries of the string file G_STRINGS into the language file G_LANGFILE
// (mode 1, typed "Picture" or "String"), merged into another string file (mode 2), or as a
// group into the text file G_SOU (mode 3). Each text is taken once, in ascending order.
#include <map>
#include <string>
#include <vector>

#include "engine/source/group_file.h"
#include "platform/rtl/text.h"
#include "procedures/process/conversion.h"
#include "procedures/process/vxsmp.h"
#include "suitedata/vxsmf.h"

namespace vxsmp {

using namespace vxsmf;

void PRO_StrTo(BYTE mode, std::optional<std::string_view> text) {
    const std::string target(vx::rtl::clipped(text.value_or("")));
    GLOBALRESPONSE = 2;
    if (mode == 2 && sameFile(G_STRINGS.str(), target)) return refuseSameFile(target);
    if (ACCESS_STRINGS->Open()) return;
    auto& str = STRINGS();

    std::map<std::string, std::string> entries; // text -> replacement, each text once
    str.SEND("QUICKSCAN=on");
    str.SET();
    const auto readOne = [&] {
        if (!nextRecord(str)) return false;
        entries.try_emplace(str.rec.SOURCE.str(), str.rec.REPLACEMENT.str());
        return true;
    };
    if (!runReadPass("PRO:StrTo", str.RECORDS(), readOne)) {
        ACCESS_STRINGS->Close();
        return;
    }

    InsertTally tally;
    if (mode == 1) {
        if (ACCESS_LANGFILE->Open() == 0) {
            auto& ltf = LANGFILE();
            ltf.STREAM();
            for (const auto& [lookup, replacement] : entries) {
                ltf.CLEAR();
                ltf.rec.LOOKUP = lookup;
                ltf.rec.REPLACEMENT = replacement;
                ltf.rec.ENTRYTYPE = lookup.starts_with('@') ? "Picture" : "String";
                tally.insert(ltf);
            }
            tally.flush(ltf);
            ACCESS_LANGFILE->Close();
        } else {
            tally.targetNotOpened();
        }
    } else if (mode == 2) {
        ACCESS_STRINGS->Close();
        G_STRINGS = target;
        if (ACCESS_STRINGS->Open() == 0) {
            str.STREAM();
            for (const auto& [lookup, replacement] : entries) {
                str.CLEAR();
                str.rec.SOURCE = lookup;
                str.rec.REPLACEMENT = replacement;
                tally.insert(str);
            }
            tally.flush(str);
        } else {
            tally.targetNotOpened();
        }
    } else if (mode == 3) {
        appendTextLines(vx::engine::groupFileLines(target, {entries.begin(), entries.end()}),
                        tally);
    }
    ACCESS_STRINGS->Close();
    tally.report();
    GLOBALRESPONSE = tally.complete() ? 1 : 2;
}

} // namespace vxsmp
