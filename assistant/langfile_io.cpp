// Opening, reading and writing the language file: OpenLangFile tries the chosen file as a
// type file, then as a string file; ReadLangFile fills LangFileQueue from the bound file;
// WriteLangFile replaces the file's contents with the queue.
//
// Writing never destroys the file: the whole queue goes into a new file beside it, which
// takes the file's place only when every entry was written. On failure the file is as it
// was, G_LANGCHANGED stays set and one message says why.
#include <algorithm>
#include <string>
#include <unistd.h>

#include "assistant/globals.h"
#include "assistant/langfile_queue.h"
#include "assistant/procedures.h"
#include "assistant/progress.h"
#include "assistant/settings.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/path.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/runtime.h"
#include "utility/paths.h"

namespace vxta {

namespace {

// The frame's "&Edit Language File": the opener asks the frame to start the editor.
constexpr int kEditLangFileItem = -8;

// Opens `file` read/write, deny none; "already open" counts as opened after a fresh open.
bool openShared(data::File& file) {
    file.OPEN(kOpenShared);
    if (rtl::ERRORCODE() == rtl::IsOpenErr) {
        file.CLOSE();
        file.OPEN(kOpenShared);
    }
    return rtl::ERRORCODE() == 0;
}

bool isWrongKind(int code) {
    return code == rtl::BadFileErr || code == rtl::NotOpenErr || code == rtl::BadRecErr;
}

void loaded(LangFileKind kind, data::File& file) {
    bindLangFile(kind);
    G_LANGLOADED = 1;
    ReadLangFile();
    file.CLOSE();
    SaveLastFile();
    ui::POSTTO(G_FRAMEWINDOW, ui::EVENT_Accepted, kEditLangFileItem);
}

std::string translatedMasks() {
    std::string out;
    for (auto [description, pattern] : {std::pair{"Type Files", "*.Typ"},
                                        {"String Files", "*.Str"},
                                        {"LTF Files", "*.Ltf"},
                                        {"TopSpeed Files", "*.Tps"},
                                        {"All Files", "*.*"}}) {
        if (!out.empty()) out += "|";
        out += tr(description) + "|" + pattern;
    }
    return out;
}

} // namespace

void OpenLangFile() {
    if (G_LANGLOADED) {
        bindLangFile(KIND_None);
        G_LANGLOADED = 0;
        G_LANGEDITING = 0;
    }
    TYP().CLEAR();
    std::string directory = rtl::PATH();
    std::string pattern = "*." + std::string(G_LFEXT.clip());
    std::string last = rtl::GETINI(kSetupSection, "LastFile", pattern, kIniFile);
    if (rtl::EXISTS(last)) rtl::SETPATH(vx::utility::EXTRACTPATH(last));
    G_TYPFILE = pattern;
    LangFileQueue().FREE();
    G_LANGCHANGED = 0;
    bool chosen = ui::FILEDIALOG(tr("Select Language File"), G_TYPFILE, translatedMasks(),
                                 ui::FILE_KeepDir | ui::FILE_LongName);
    if (!chosen) {
        G_TYPFILE.clear();
        rtl::SETPATH(directory);
        return;
    }
    TYP().SEND("QuickScan=On");
    if (openShared(TYP())) {
        loaded(KIND_Type, TYP());
        rtl::SETPATH(directory);
        return;
    }
    std::string firstError = rtl::ERROR();
    G_STRFILE = G_TYPFILE.clip();
    G_TYPFILE.clear();
    if (openShared(STR())) {
        loaded(KIND_String, STR());
        rtl::SETPATH(directory);
        return;
    }
    int code = rtl::ERRORCODE();
    std::string secondError = rtl::ERROR();
    G_STRFILE.clear();
    if (isWrongKind(code)) {
        rtl::MESSAGE("You Attempted to open a file that|is not a Language file",
                     "Language File Open Error", rtl::ICON_EXCLAMATION);
    } else {
        VXTrn.MESSAGE(firstError.empty() ? secondError : firstError, tr("Language File Open Error"),
                      engine::OptionalText(rtl::ICON_EXCLAMATION));
    }
    rtl::SETPATH(directory);
}

void ReadLangFile() {
    LangQueue& queue = LangFileQueue();
    queue.FREE();
    G_LANGCHANGED = 0;
    bool typed = LangFileBinding().kind == KIND_Type;
    data::File& file = typed ? static_cast<data::File&>(TYP()) : static_cast<data::File&>(STR());
    ProgressWindow progress("Reading Language Translation File", static_cast<long>(file.RECORDS()));
    LangFileEntry& entry = LFQ();
    queue.reserve(static_cast<std::size_t>(std::max<long long>(file.RECORDS(), 0)));
    // A typed file's key is the queue's order, so the sort below finds it sorted.
    if (typed)
        file.SET(file.key(0));
    else
        file.SET();
    for (;;) {
        file.NEXT();
        if (rtl::ERRORCODE() != 0) break;
        progress.count();
        if (typed) {
            const TypRecord& r = TYP().rec;
            entry.LOOKUP = r.LOOKUP;
            entry.REPLACEMENT = r.REPLACEMENT;
            entry.LUHOTKEY = r.LUHOTKEY;
            entry.REPHOTKEY = r.REPHOTKEY;
            entry.ENTRYTYPE = r.ENTRYTYPE;
        } else {
            const StrRecord& r = STR().rec;
            entry.LOOKUP = r.SOURCE;
            entry.REPLACEMENT = r.REPLACEMENT;
            entry.LUHOTKEY.clear();
            entry.REPHOTKEY.clear();
            entry.ENTRYTYPE.clear();
        }
        entry.ICON = iconOfEntryType(entry.ENTRYTYPE.view());
        if (entry.ICON == 0) {
            entry.ICON = ICON_String;
            entry.ENTRYTYPE = "String";
        }
        queue.ADD();
    }
    queue.SORT(byLookup());
}

namespace {

// The new file beside the old one: same folder, a name of this process.
std::string replacementName(const std::string& target) {
    return target + ".vx" + std::to_string(::getpid()) + "~";
}

// Writes the queue into `path` (a new file); false with ERRORCODE set when a step failed.
template <class Record>
bool writeQueue(const data::Layout& layout, const std::string& path, ProgressWindow& progress,
                void (*fill)(Record&, const LangFileEntry&)) {
    data::RecordFile<Record> out(layout, data::fixedName(path));
    out.CREATE();
    if (rtl::ERRORCODE() != 0) return false;
    out.OPEN(data::mode::ReadWrite | data::mode::DenyAll);
    if (rtl::ERRORCODE() != 0) return false;
    out.STREAM();
    LangQueue& queue = LangFileQueue();
    for (std::size_t i = 1; i <= queue.RECORDS(); ++i) {
        queue.GET(i);
        progress.count();
        out.CLEAR();
        fill(out.rec, queue.buffer);
        out.ADD();
        if (rtl::ERRORCODE() != 0) {
            int code = rtl::ERRORCODE();
            std::string file = rtl::ERRORFILE();
            out.CLOSE();
            rtl::setError(code, file);
            return false;
        }
    }
    out.FLUSH();
    if (rtl::ERRORCODE() != 0) return false;
    out.CLOSE();
    return rtl::ERRORCODE() == 0;
}

void fillTyp(TypRecord& r, const LangFileEntry& e) {
    r.LOOKUP = e.LOOKUP;
    r.REPLACEMENT = e.REPLACEMENT;
    r.ENTRYTYPE = e.ENTRYTYPE;
    r.LUHOTKEY = e.LUHOTKEY;
    r.REPHOTKEY = e.REPHOTKEY;
}

void fillStr(StrRecord& r, const LangFileEntry& e) {
    r.SOURCE = e.LOOKUP;
    r.REPLACEMENT = e.REPLACEMENT;
}

void reportWriteError(std::string_view fixedText) {
    messageWithValue(fixedText, std::to_string(rtl::ERRORCODE()) + " " + rtl::ERROR(), "File Error",
                     rtl::ICON_EXCLAMATION);
}

} // namespace

bool WriteLangFile() {
    if (!G_LANGLOADED || !G_LANGCHANGED) return true;
    if (LangFileBinding().kind == KIND_None) {
        rtl::MESSAGE("File is not assigned.", "File Error", rtl::ICON_EXCLAMATION);
        return false;
    }
    bool typed = LangFileBinding().kind == KIND_Type;
    std::string target = boundFileName();
    // The file must be one this program may write: open it as the reader does.
    data::File& bound = typed ? static_cast<data::File&>(TYP()) : static_cast<data::File&>(STR());
    bound.CLOSE();
    if (rtl::isReadOnly(target)) {
        rtl::setError(rtl::NoAccessErr, target);
    } else {
        openShared(bound);
    }
    if (rtl::ERRORCODE() != 0) {
        reportWriteError("Error opening LangFile: ");
        return false;
    }
    bound.CLOSE();
    std::string path = rtl::nativePath(target);
    std::string temporary = replacementName(path);
    bool written;
    {
        ProgressWindow progress("Writing Language Translation file",
                                static_cast<long>(LangFileQueue().RECORDS()));
        written = typed ? writeQueue<TypRecord>(typLayout(), temporary, progress, fillTyp)
                        : writeQueue<StrRecord>(strLayout(), temporary, progress, fillStr);
    }
    if (written) written = rtl::REPLACE(temporary, path);
    if (!written) {
        int code = rtl::ERRORCODE();
        std::string file = rtl::ERRORFILE();
        rtl::REMOVE(temporary);
        rtl::setError(code, file);
        reportWriteError("Error appending LangFile: ");
        return false;
    }
    G_LANGCHANGED = 0;
    return true;
}

} // namespace vxta
