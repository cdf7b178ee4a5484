// PRO:GrpTo: the literals of the group text file G_SOU into the language file G_LANGFILE
// (mode 1) or the string file G_STRINGS (mode 2), one entry a literal (trnType 1) or one a
// pair of text and replacement (trnType 2); or a copy of the file with its literals
// translated through the dictionary G_DCT in `language`, written to `target` (mode 3).
//
// Logical lines are joined as the source import joins them, read whole however long they
// are: a 255-character text in source form (quotes and "<" doubled, control bytes as "<n>")
// takes far more than a line record's 275 characters, and what the suite writes it must read
// back as it was. A line
// with PSTRING gives the literals after it; one without PSTRING those after EQUATE, always one
// entry a literal; the pair state carries from line to line. The copy keeps every other line
// that holds something besides a comment, and marks a literal the dictionary lacks.
#include <string>
#include <vector>

#include "engine/source/group_file.h"
#include "engine/source/source_literals.h"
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

// A logical line is kept up to this size: far more than any text of 255 characters takes in
// source form, and a bound so that no file makes memory grow without end.
constexpr std::size_t kLineCapacity = 1 << 20;
constexpr std::string_view kNotFound = " ! *** Replacement not found";

class GroupReader {
public:
    GroupReader(BYTE mode, BYTE trnType, std::string language)
        : mode_(mode), trnType_(trnType), language_(std::move(language)) {}

    // One logical line starting with `line` (more are read while it continues).
    void take(const std::string& line) {
        if (rtl::clipped(line).empty()) return;
        std::string buffer = line;
        auto& sou = SOURCEFILE();
        vx::engine::JoinSourceLine(
            [&sou](std::string& next) {
                if (!nextRecord(sou)) return false;
                next = sou.lineRead();
                return true;
            },
            buffer, kLineCapacity);
        if (rtl::clipped(buffer).empty()) return;
        const std::string upper = rtl::UPPER(buffer);
        int type = trnType_;
        std::string_view keyword = "PSTRING";
        if (upper.find(keyword) == std::string::npos) {
            type = 1;
            keyword = "EQUATE";
            if (upper.find(keyword) == std::string::npos) {
                lines_.emplace_back(rtl::clipped(buffer));
                return;
            }
        }
        for (const auto& literal : vx::engine::groupLiterals(buffer, keyword))
            process(buffer, literal, type);
    }

    struct Entry {
        std::string text, replacement, type;
    };
    std::vector<std::string>& lines() { return lines_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    void process(const std::string& buffer, const vx::engine::GroupLiteral& literal, int type) {
        const std::string& text = literal.text;
        const char* entryType = text.starts_with('@') ? "Picture" : "String";
        if (mode_ == 1 || mode_ == 2) {
            if (!expectReplacement_) {
                pending_ = {text, "", entryType};
                if (type == 1)
                    entries_.push_back(pending_);
                else
                    expectReplacement_ = true;
            } else {
                pending_.replacement = text;
                pending_.type = entryType; // a pair takes the type of its second literal
                entries_.push_back(pending_);
                expectReplacement_ = false;
            }
        } else if (mode_ == 3) {
            if (type == 2) lines_.emplace_back(rtl::clipped(buffer));
            auto& dct = DICTFILE();
            dct.CLEAR();
            dct.rec.LANGUAGE = language_;
            dct.rec.LOOKUP = text;
            dct.GET(dct.key(vx::suitedata::DCT_LOOKUPKEY));
            if (rtl::ERRORCODE() == 0 && !dct.rec.REPLACEMENT.blank()) {
                lines_.push_back(
                    vx::engine::replaceLiteral(buffer, literal, dct.rec.REPLACEMENT.str()));
            } else if (type == 2) {
                lines_.push_back(
                    std::string(rtl::clipped(vx::engine::replaceLiteral(buffer, literal, ""))) +
                    std::string(kNotFound));
            } else {
                lines_.push_back(std::string(rtl::clipped(buffer)) + std::string(kNotFound));
            }
        }
    }

    BYTE mode_, trnType_;
    std::string language_;
    bool expectReplacement_ = false;
    Entry pending_;
    std::vector<Entry> entries_;
    std::vector<std::string> lines_;
};

} // namespace

void PRO_GrpTo(BYTE mode, BYTE trnType, std::optional<std::string_view> language,
               std::optional<std::string_view> target) {
    const std::string targetName(rtl::clipped(target.value_or("")));
    GLOBALRESPONSE = 2;
    if (mode == 3 && targetName.empty()) {
        vx::procedures::message(VXTrn.TRANSLATESTRING("Target file path omitted"),
                                VXTrn.TRANSLATESTRING("File Error"), rtl::ICON_ASTERISK);
        return;
    }
    if (mode == 3 && sameFile(G_SOU.str(), targetName)) return refuseSameFile(targetName);
    if (ACCESS_SOURCEFILE->Open()) return;
    vx::abc::RelationManager* opened = nullptr;
    if (mode == 1) opened = RELATE_LANGFILE;
    if (mode == 2) opened = RELATE_STRINGS;
    if (mode == 3) opened = RELATE_DICTFILE;
    if (opened && opened->Open()) {
        ACCESS_SOURCEFILE->Close();
        return;
    }
    GroupReader reader(mode, trnType, std::string(rtl::clipped(language.value_or(""))));
    auto& sou = SOURCEFILE();
    sou.SEND("QUICKSCAN=on");
    sou.SET();
    const auto readOne = [&] {
        if (!nextRecord(sou)) return false;
        reader.take(std::string(sou.lineRead()));
        return true;
    };
    const bool ended = runReadPass("PRO:GrpTo", sou.RECORDS(), readOne);
    ACCESS_SOURCEFILE->Close();
    InsertTally tally;
    if (ended && mode == 1) {
        auto& ltf = LANGFILE();
        ltf.STREAM();
        for (const auto& e : reader.entries()) {
            ltf.CLEAR();
            ltf.rec.LOOKUP = e.text;
            ltf.rec.REPLACEMENT = e.replacement;
            ltf.rec.ENTRYTYPE = e.type;
            tally.insert(ltf);
        }
        tally.flush(ltf);
    } else if (ended && mode == 2) {
        auto& str = STRINGS();
        str.STREAM();
        for (const auto& e : reader.entries()) {
            str.CLEAR();
            str.rec.SOURCE = e.text;
            str.rec.REPLACEMENT = e.replacement;
            tally.insert(str);
        }
        tally.flush(str);
    } else if (ended && mode == 3) {
        G_SOU = targetName;
        appendTextLines(reader.lines(), tally);
    }
    if (opened) opened->Close();
    if (!ended) return;
    tally.report();
    GLOBALRESPONSE = tally.complete() ? 1 : 2;
}

} // namespace vxsmp
