// ImportSourceStrings: the frame's "&Import Strings from Source File". Reads one source file
// line by line and adds every text the source passes as one quoted literal to a
// TRANSLATESTRING call to LangFileQueue, as an entry of type String, unless the queue
// already holds it. The scan of a line is the engine's (translatestring_literals.h).
//
// The source is only read: it is opened read-only, deny none, so a file the user may not
// write, or one an editor holds open, imports as well. A string file's key ignores case, so
// for a loaded string file a text that differs from an entry only in case is not added
// (the file could not store both).
#include <filesystem>
#include <string>
#include <vector>

#include "assistant/globals.h"
#include "assistant/langfile_queue.h"
#include "assistant/procedures.h"
#include "assistant/progress.h"
#include "engine/translatestring_literals.h"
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

// The entry LangFileQueue already holds for `text` as a String, if any.
bool queueHolds(std::string_view text) {
    LangQueue& queue = LangFileQueue();
    if (LangFileBinding().kind == KIND_String) {
        static const LangQueue::Order anyCase{
            rtl::ascending(&LangFileEntry::LOOKUP, rtl::KeyCase::Insensitive)};
        queue.buffer.LOOKUP = text;
        queue.GET(anyCase);
    } else {
        queue.buffer.LOOKUP = text;
        queue.buffer.ENTRYTYPE = "String";
        queue.GET(byLookup());
    }
    return rtl::ERRORCODE() == 0;
}

// Adds `text` as a new String entry; true when added.
bool addLiteral(std::string_view text) {
    if (queueHolds(text)) return false;
    LangFileEntry& e = LFQ();
    e.LOOKUP = text;
    e.ENTRYTYPE = "String";
    e.ICON = ICON_String;
    e.REPLACEMENT.clear();
    e.LUHOTKEY.clear();
    e.REPHOTKEY.clear();
    LangFileQueue().ADD(byLookup());
    if (rtl::ERRORCODE() != 0) {
        VXTrn.STOP(tr("Error adding to LangFileQueue:") + " " + std::to_string(rtl::ERRORCODE()));
        return false;
    }
    return true;
}

void readSource(data::File& source, long long bytes) {
    ProgressWindow progress("Reading Source File", static_cast<long>(bytes));
    LangFileEntry& e = LFQ();
    e.LOOKUP.clear();
    e.REPLACEMENT.clear();
    e.LUHOTKEY.clear();
    e.REPHOTKEY.clear();
    SouRecord& line = SOURCEFILE().rec;
    source.SET();
    for (source.NEXT(); rtl::ERRORCODE() == 0; source.NEXT()) {
        // The bytes up to the end of this line: where it starts, its text and its line end.
        long long read = source.POSITION() - 1 + static_cast<long long>(line.STR.clip().size()) + 1;
        progress.countTo(static_cast<long>(std::min(read, bytes)));
        for (const std::string& text : engine::translateStringLiterals(line.STR.view()))
            if (addLiteral(text)) G_LANGCHANGED = 1;
    }
    // What was read stays added; the user is told the rest was not.
    if (int code = rtl::ERRORCODE(); code != rtl::NoRecErr)
        VXTrn.MESSAGE(rtl::ERROR(), tr("Source Read Error") + ": " + std::to_string(code),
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
