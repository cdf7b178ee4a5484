// ImportSourceStrings: the frame's "&Import Strings from Source File". Reads one source file
// line by line and adds every text the source passes as one quoted literal to a
// TRANSLATESTRING call to LangFileQueue, as an entry of type String, unless the queue
// already holds it. The scan of a line is the engine's (translatestring_literals.h).
//
// The source is only read: it is opened read-only, deny none, so a file the user may not
// write, or one an editor holds open, imports as well. A string file's key ignores case, so
// for a loaded string file a text that differs from an entry only in case is not added
// (the file could not store both).
//
// The queue's String entries are found through a hash set of their texts, and the new
// entries join the queue in one sort at the end: a file of any size takes time in proportion
// to its size.
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "assistant/globals.h"
#include "assistant/langfile_queue.h"
#include "assistant/procedures.h"
#include "assistant/progress.h"
#include "engine/source/translatestring_literals.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/error.h"
#include "platform/ui/dialogs.h"

namespace vxta {

namespace {

constexpr int kOpenReadOnly = data::mode::ReadOnly | data::mode::DenyNone;

std::string translatedMasks() {
    std::string out;
    for (auto [description, pattern] : {std::pair{"Source Files", "*.clw"},
                                        {"Template Class", "*.tpl"},
                                        {"Template Include", "*.tpw"},
                                        {"Txa Files", "*.txa"},
                                        {"All Files", "*.*"}}) {
        if (!out.empty()) out += "|";
        out += tr(description) + "|" + pattern;
    }
    return out;
}

bool isWrongKind(int code) {
    return code == rtl::BadFileErr || code == rtl::NotOpenErr || code == rtl::BadRecErr;
}

// The texts LangFileQueue holds as String entries, compared as the file's key compares
// them: exactly for a type file (text and type), without regard to case for a string file.
class HeldTexts {
public:
    HeldTexts() : anyCase_(LangFileBinding().kind == KIND_String) {
        LangQueue& queue = LangFileQueue();
        texts_.reserve(queue.RECORDS() * 2);
        for (std::size_t i = 1; i <= queue.RECORDS(); ++i) {
            queue.GET(i);
            if (anyCase_ || queue.buffer.ENTRYTYPE.clip() == "String")
                texts_.insert(keyOf(queue.buffer.LOOKUP.view()));
        }
    }
    // True when `text` was not held (it is held from now on).
    bool add(std::string_view text) { return texts_.insert(keyOf(text)).second; }

private:
    std::string keyOf(std::string_view text) const {
        // As the queue field holds it: 255 characters, trailing blanks not counting.
        std::string key(rtl::clipped(text.substr(0, String<255>::size)));
        if (anyCase_) {
            const rtl::CodePage& cp = rtl::codePage();
            for (char& c : key) c = static_cast<char>(cp.upper(static_cast<unsigned char>(c)));
        }
        return key;
    }
    bool anyCase_;
    std::unordered_set<std::string> texts_;
};

void readSource(data::File& source, long long bytes) {
    ProgressWindow progress("Reading Source File", static_cast<long>(bytes));
    LangQueue& queue = LangFileQueue();
    LangFileEntry& e = LFQ();
    e.LOOKUP.clear();
    e.REPLACEMENT.clear();
    e.LUHOTKEY.clear();
    e.REPHOTKEY.clear();
    HeldTexts held;
    bool added = false;
    SouRecord& line = SOURCEFILE().rec;
    source.SET();
    for (source.NEXT(); rtl::ERRORCODE() == 0; source.NEXT()) {
        // The bytes up to the end of this line: where it starts, its text and its line end.
        long long read = source.POSITION() - 1 + static_cast<long long>(line.STR.clip().size()) + 1;
        progress.countTo(static_cast<long>(std::min(read, bytes)));
        for (const std::string& text : engine::translateStringLiterals(line.STR.view())) {
            if (!held.add(text)) continue;
            LangFileEntry& entry = queue.buffer;
            entry.LOOKUP = text;
            entry.ENTRYTYPE = "String";
            entry.ICON = ICON_String;
            entry.REPLACEMENT.clear();
            entry.LUHOTKEY.clear();
            entry.REPHOTKEY.clear();
            queue.ADD();
            added = true;
        }
    }
    const int code = rtl::ERRORCODE();
    const std::string error = rtl::ERROR();
    // In key order again: the new entries sort in after the held ones of an equal key.
    if (added) {
        queue.SORT(byLookup());
        G_LANGCHANGED = 1;
    }
    // What was read stays added; the user is told the rest was not.
    if (code != rtl::NoRecErr)
        VXTrn.MESSAGE(error, tr("Source Read Error") + ": " + std::to_string(code),
                      engine::OptionalText(rtl::ICON_EXCLAMATION));
}

} // namespace

void ImportSourceStrings() {
    if (!G_LANGLOADED) return;
    G_SOURCENAME.clear();
    std::string name;
    if (!ui::fileDialogInto(tr("Select Source File"), name, G_SOURCENAME.size - 1,
                            translatedMasks(), 0))
        return;
    G_SOURCENAME = name;
    data::File& source = SOURCEFILE();
    source.CLOSE();
    source.OPEN(kOpenReadOnly);
    if (int code = rtl::ERRORCODE()) {
        if (isWrongKind(code))
            rtl::MESSAGE("You attempted to open a file that|is not a Source file.",
                         "Source File Open Error", rtl::ICON_EXCLAMATION);
        else
            VXTrn.MESSAGE(rtl::ERROR(), tr("Source Open Error") + ": " + std::to_string(code),
                          engine::OptionalText(rtl::ICON_EXCLAMATION));
        return;
    }
    LangFileQueue().SORT(byLookup());
    std::error_code error;
    auto bytes = std::filesystem::file_size(source.physicalName(), error);
    SOURCEFILE().CLEAR();
    readSource(source, error ? 0 : static_cast<long long>(bytes));
    source.CLOSE();
}

} // namespace vxta
