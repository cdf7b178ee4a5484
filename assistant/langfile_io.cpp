// Opening, reading and writing the language file: OpenLangFile tries the chosen file as a
// type file, then as a string file; ReadLangFile fills LangFileQueue from the bound file;
// WriteLangFile replaces the file's contents with the queue.
//
// The file is written in place, in one transaction, opened so that no other program writes
// it meanwhile (deny write): a save never takes the place of a file another program holds
// open for writing, a crash or a failed step leaves the file as it was, and the user's own
// links and the file's permissions stay as they are. On failure
// G_LANGCHANGED stays set and one message says why.
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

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
    const bool read = ReadLangFile();
    file.CLOSE();
    if (!read) return forgetLangFile();
    SaveLastFile();
    ui::POSTTO(G_FRAMEWINDOW, ui::EVENT_Accepted, kEditLangFileItem);
}

// What the file was when it was read: another program's write since then changes it.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0; // nanoseconds
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp stampOf(const std::string& path) {
    FileStamp s;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return s;
}

FileStamp& stampWhenRead() {
    static FileStamp s;
    return s;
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
    const int firstCode = rtl::ERRORCODE();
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
    const std::string name(G_STRFILE.clip());
    G_STRFILE.clear();
    // A language file of either kind that is damaged says so: only its own layout fits it.
    const bool damagedType = firstCode == rtl::BadFileErr && code == rtl::BadRecErr;
    const bool damagedString = firstCode == rtl::BadRecErr && code == rtl::BadFileErr;
    std::string why = firstError.empty() ? secondError : firstError;
    if (damagedType) why = firstError;
    if (damagedString) why = secondError;
    ReportLangFileOpenError(!damagedType && !damagedString && isWrongKind(code), why, name);
    rtl::SETPATH(directory);
}

void ReportLangFileOpenError(bool wrongKind, const std::string& errorText,
                             const std::string& name) {
    const std::string file = "||" + tr("File:") + " " + name;
    if (wrongKind)
        messageWithValue("You Attempted to open a file that|is not a Language file", file,
                         "Language File Open Error", rtl::ICON_EXCLAMATION);
    else
        VXTrn.MESSAGE(errorText + file, tr("Language File Open Error"),
                      engine::OptionalText(rtl::ICON_EXCLAMATION));
}

bool ReadLangFile() {
    LangQueue& queue = LangFileQueue();
    queue.FREE();
    G_LANGCHANGED = 0;
    bool typed = LangFileBinding().kind == KIND_Type;
    data::File& file = typed ? static_cast<data::File&>(TYP()) : static_cast<data::File&>(STR());
    // Taken before the first record: a write by another program while this reads counts.
    stampWhenRead() = stampOf(rtl::nativePath(boundFileName()));
    int code = 0;
    {
        ProgressWindow progress("Reading Language Translation File",
                                static_cast<long>(file.RECORDS()));
        LangFileEntry& entry = LFQ();
        queue.reserve(static_cast<std::size_t>(std::max<long long>(file.RECORDS(), 0)));
        // A typed file's key is the queue's order, so the sort below finds it sorted.
        if (typed)
            file.SET(file.key(0));
        else
            file.SET();
        for (;;) {
            file.NEXT();
            if ((code = rtl::ERRORCODE()) != 0) break;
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
    }
    if (code != rtl::NoRecErr) {
        // A read that stops before the end (a damaged file) loads nothing: a part of the
        // file saved later would take the place of the whole.
        std::string failedFile = rtl::ERRORFILE();
        queue.FREE();
        rtl::setError(code, failedFile);
        GlobalErrors.ThrowFile(abc::Msg_ReadFailed, boundFileName());
        return false;
    }
    queue.SORT(byLookup());
    return true;
}

namespace {

// How long a save waits for another program's write to end before it says so.
constexpr int kWriteLockWaitSeconds = 1;
// Entries refused by the file's key that one message names.
constexpr std::size_t kNamedRefusals = 20;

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

// The error, and the file it concerns: the user may have several language files open in
// their mind, and the error text alone does not say which.
void reportWriteError(std::string_view fixedText, const std::string& name) {
    messageWithValue(fixedText,
                     std::to_string(rtl::ERRORCODE()) + " " + rtl::ERROR() + "||" + tr("File:") +
                         " " + name,
                     "File Error", rtl::ICON_EXCLAMATION);
}

void reportHeld(const std::string& name) {
    messageWithValue("Another program has the language file open for writing. Your changes are "
                     "kept: save again when it has closed the file.||File: ",
                     name, "File Error", rtl::ICON_EXCLAMATION);
}

bool userAllowsReplacing(const std::string& name) {
    return messageWithValue("The language file was changed by another program since it was "
                            "read. Replace its contents with yours?||File: ",
                            name, "File Changed", rtl::ICON_QUESTION,
                            std::to_string(rtl::BUTTON_YES + rtl::BUTTON_NO),
                            rtl::BUTTON_NO) == rtl::BUTTON_YES;
}

// The file open for writing with no other writer beside it (deny write), in a transaction
// of its own; false (shown) when another program holds it open for writing or a step
// failed. Nothing is held after false.
bool openForWriting(data::File& file, const std::string& path, const std::string& name) {
    if (rtl::isReadOnly(path)) {
        rtl::setError(rtl::NoAccessErr, name);
        reportWriteError("Error opening LangFile: ", name);
        return false;
    }
    constexpr int kExclusiveWrite = data::mode::ReadWrite | data::mode::DenyWrite;
    file.OPEN(kExclusiveWrite);
    if (rtl::ERRORCODE() == rtl::IsOpenErr) {
        file.CLOSE();
        file.OPEN(kExclusiveWrite);
    }
    if (int code = rtl::ERRORCODE()) {
        // Refused by the share modes, or by the other program's lock while it commits.
        if (code == rtl::NoAccessErr || code == rtl::IsLockedErr)
            reportHeld(name);
        else
            reportWriteError("Error opening LangFile: ", name);
        return false;
    }
    data::LOGOUT(kWriteLockWaitSeconds, {&file});
    if (int code = rtl::ERRORCODE()) {
        file.CLOSE();
        if (code == rtl::LogoutErr || code == rtl::IsLockedErr) {
            reportHeld(name);
        } else {
            rtl::setError(code, name);
            reportWriteError("Error opening LangFile: ", name);
        }
        return false;
    }
    return true;
}

std::string describe(const LangFileEntry& e, bool typed) {
    std::string out(e.LOOKUP.clip());
    if (typed) out += " (" + std::string(e.ENTRYTYPE.clip()) + ")";
    return out;
}

} // namespace

bool WriteLangFile() {
    if (!G_LANGLOADED || !G_LANGCHANGED) return true;
    if (LangFileBinding().kind == KIND_None) {
        rtl::MESSAGE("File is not assigned.", "File Error", rtl::ICON_EXCLAMATION);
        return false;
    }
    const bool typed = LangFileBinding().kind == KIND_Type;
    const std::string target = boundFileName();
    const std::string path = rtl::nativePath(target);
    data::File& file = typed ? static_cast<data::File&>(TYP()) : static_cast<data::File&>(STR());
    file.CLOSE();
    for (;;) {
        const FileStamp seen = stampOf(path);
        if (seen.exists && !(seen == stampWhenRead()) && !userAllowsReplacing(target)) return false;
        if (!seen.exists) {
            // Moved or deleted since it was read: made again under its name.
            file.CREATE();
            if (rtl::ERRORCODE() != 0) reportWriteError("Error re-creating LangFile: ", target);
        }
        if (!openForWriting(file, path, target)) return false;
        // Another program may have written while the user was asked: then ask again.
        if (!seen.exists || stampOf(path) == seen) break;
        data::ROLLBACK();
        file.CLOSE();
    }
    LangQueue& queue = LangFileQueue();
    ProgressWindow progress("Writing Language Translation file",
                            static_cast<long>(queue.RECORDS()));
    auto fail = [&] {
        const int code = rtl::ERRORCODE();
        const std::string failedFile = rtl::ERRORFILE();
        data::ROLLBACK();
        file.CLOSE();
        rtl::setError(code, failedFile);
        reportWriteError("Error appending LangFile: ", target);
        return false;
    };
    file.EMPTY();
    if (rtl::ERRORCODE() != 0) return fail();
    std::vector<std::string> refused;
    std::vector<std::size_t> refusedAt;
    std::string refusal;
    for (std::size_t i = 1; i <= queue.RECORDS(); ++i) {
        queue.GET(i);
        progress.count();
        file.CLEAR();
        if (typed)
            fillTyp(TYP().rec, queue.buffer);
        else
            fillStr(STR().rec, queue.buffer);
        file.ADD();
        if (rtl::ERRORCODE() == rtl::DupKeyErr) {
            // The key holds an entry of this text already: this one alone is lost.
            if (refusal.empty()) refusal = rtl::ERROR();
            refused.push_back(describe(queue.buffer, typed));
            refusedAt.push_back(i);
            continue;
        }
        if (rtl::ERRORCODE() != 0) return fail();
    }
    data::COMMIT();
    if (rtl::ERRORCODE() != 0) return fail();
    file.CLOSE();
    stampWhenRead() = stampOf(path);
    G_LANGCHANGED = 0;
    // The queue holds what the file holds: a refused entry is gone from both.
    for (auto at = refusedAt.rbegin(); at != refusedAt.rend(); ++at) {
        queue.GET(*at);
        queue.DELETE();
    }
    if (!refused.empty()) {
        std::string names = refusal;
        for (std::size_t i = 0; i < refused.size() && i < kNamedRefusals; ++i)
            names += "|" + refused[i];
        if (refused.size() > kNamedRefusals)
            names += "|" + tr("More entries not written:") + " " +
                     std::to_string(refused.size() - kNamedRefusals);
        names += "||" + tr("File:") + " " + target;
        messageWithValue("Error appending LangFile: ", names, "File Error", rtl::ICON_EXCLAMATION);
    }
    return true;
}

} // namespace vxta
