// PRO:TypTo: the entries of the language file G_LANGFILE merged into another language file
// (mode 1, with the question whether the entries the target already holds leave the source),
// into the string file G_STRINGS (mode 2) or as a group into the text file G_SOU (mode 3).
// Modes 2 and 3 also carry each entry with its hot key put back into its texts.
#include <map>
#include <string>
#include <vector>

#include "engine/source/group_file.h"
#include "platform/rtl/error.h"
#include "platform/rtl/system.h"
#include "platform/rtl/text.h"
#include "procedures/common/message.h"
#include "procedures/process/conversion.h"
#include "procedures/process/vxsmp.h"
#include "suitedata/vxsmf.h"

namespace vxsmp {

namespace {

namespace rtl = vx::rtl;
using namespace vxsmf;

struct Entry {
    std::string lookup, luHotKey, replacement, repHotKey, entryType;
};

Entry entryOf(const vx::suitedata::LangFileRecord& r) {
    return {r.LOOKUP.str(), r.LUHOTKEY.str(), r.REPLACEMENT.str(), r.REPHOTKEY.str(),
            r.ENTRYTYPE.str()};
}

// The hot key put back into a text of the field's width (a full field takes none).
void addHotKey(std::string& text, const std::string& hotKey) {
    std::string field = rtl::padded(text, 255);
    VXTrn.ADDHOTKEY(field, hotKey);
    text = rtl::clipped(field);
}

} // namespace

void PRO_TypTo(BYTE mode, std::optional<std::string_view> text) {
    const std::string target(rtl::clipped(text.value_or("")));
    GLOBALRESPONSE = 2;
    if (mode == 1 && sameFile(G_LANGFILE.str(), target)) return refuseSameFile(target);
    if (ACCESS_LANGFILE->Open()) return;
    auto& ltf = LANGFILE();
    const std::string source = ltf.physicalName();

    std::vector<Entry> all;              // mode 1: every row in file order
    std::map<std::string, Entry> sorted; // modes 2 and 3: by text, each text once
    bool removeDuplicates = false;
    ltf.SEND("QUICKSCAN=on");
    ltf.SET();
    const auto readOne = [&] {
        if (!nextRecord(ltf)) return false;
        Entry e = entryOf(ltf.rec);
        if (mode == 1) {
            all.push_back(std::move(e));
            return true;
        }
        sorted.try_emplace(e.lookup, e);
        if (!e.luHotKey.empty()) {
            addHotKey(e.lookup, e.luHotKey);
            if (!e.repHotKey.empty()) addHotKey(e.replacement, e.repHotKey);
            sorted.try_emplace(e.lookup, e);
        }
        return true;
    };
    const auto ask = [&] {
        if (mode != 1) return;
        removeDuplicates =
            vx::procedures::message(
                VXTrn.TRANSLATESTRING("Would you like to remove duplicates from the source file"),
                VXTrn.TRANSLATESTRING("Remove Duplicates"), rtl::ICON_APPLICATION,
                rtl::BUTTON_YES | rtl::BUTTON_NO) == rtl::BUTTON_YES;
    };
    if (!runReadPass("PRO:TypTo", ltf.RECORDS(), readOne, ask)) {
        ACCESS_LANGFILE->Close();
        return;
    }

    InsertTally tally;
    if (mode == 1) {
        ACCESS_LANGFILE->Close();
        G_LANGFILE = target;
        if (ACCESS_LANGFILE->Open() == 0) {
            ltf.STREAM();
            // Entries the target already held (refused as duplicates) leave the source when
            // asked; one refused for any other reason stays, or it would be lost.
            std::vector<const Entry*> held;
            for (auto it = all.rbegin(); it != all.rend(); ++it) {
                ltf.CLEAR();
                ltf.rec.LOOKUP = it->lookup;
                ltf.rec.LUHOTKEY = it->luHotKey;
                ltf.rec.REPLACEMENT = it->replacement;
                ltf.rec.REPHOTKEY = it->repHotKey;
                ltf.rec.ENTRYTYPE = it->entryType;
                bool duplicate = false;
                if (!tally.insert(ltf, &duplicate) && duplicate) held.push_back(&*it);
            }
            tally.flush(ltf);
            ACCESS_LANGFILE->Close();
            if (removeDuplicates) {
                G_LANGFILE = source;
                if (ACCESS_LANGFILE->Open() == 0) {
                    for (const Entry* e : held) {
                        ltf.CLEAR();
                        ltf.rec.LOOKUP = e->lookup;
                        ltf.rec.ENTRYTYPE = e->entryType;
                        ltf.GET(ltf.key(vx::suitedata::LTF_LOOKUPKEY));
                        if (rtl::ERRORCODE() == 0) ltf.DELETE();
                    }
                    ACCESS_LANGFILE->Close();
                }
            }
        } else {
            tally.targetNotOpened();
        }
    } else if (mode == 2) {
        if (ACCESS_STRINGS->Open() == 0) {
            auto& str = STRINGS();
            str.STREAM();
            for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
                str.CLEAR();
                str.rec.SOURCE = it->second.lookup;
                str.rec.REPLACEMENT = it->second.replacement;
                tally.insert(str);
            }
            tally.flush(str);
            ACCESS_STRINGS->Close();
        } else {
            tally.targetNotOpened();
        }
        ACCESS_LANGFILE->Close();
    } else if (mode == 3) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
            entries.emplace_back(it->second.lookup, it->second.replacement);
        appendTextLines(vx::engine::groupFileLines(target, entries), tally);
        ACCESS_LANGFILE->Close();
    } else {
        ACCESS_LANGFILE->Close();
    }
    tally.report();
    GLOBALRESPONSE = tally.complete() ? 1 : 2;
}

} // namespace vxsmp
