// VXCTLCT's set-up, procedure registrations, the loading of overrides and the defaults.
#include "engine/controls/control_translation.h"

#include "engine/locale/environment_writer.h"
#include "platform/abc/error_class.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtime.h"
#include "platform/ui/window.h"

namespace vx::engine {

namespace {

// The position table: the horizontal position and width of the controls that have them.
constexpr struct {
    LONG type;
    bool xpos;
} kPositionTable[] = {{9, true},  {12, true},  {8, true},  {13, true}, {34, true},
                      {15, true}, {14, false}, {11, true}, {10, true}, {21, true},
                      {16, true}, {2, true},   {1, true},  {17, true}};

// Packs the table for LOADCONTROLSQ as pairs of control type then property, each a 16-bit value
// with its low byte first. A row with xpos true gives a position pair before its width pair, so
// the 14 rows make 13 position pairs and 14 width pairs, 108 bytes in all.
std::string positionTable() {
    std::string bytes;
    auto u16 = [&](LONG v) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
    };
    for (const auto& row : kPositionTable) {
        if (row.xpos) {
            u16(row.type);
            u16(ui::PROP_Xpos);
        }
        u16(row.type);
        u16(ui::PROP_Width);
    }
    return bytes;
}

// The key form of procedure and equate names, clipped and upper-cased, so PROCQ and PROPQ lookups
// ignore case.
std::string upperName(std::string_view name) {
    return rtl::UPPER(rtl::clipped(name));
}

} // namespace

// For example "ENGLISH" gives "eng", "De" gives "de" and "EN " gives "en"; an empty name stays
// empty.
std::string languageCode(std::string_view language) {
    return rtl::LOWER(rtl::clipped(language.substr(0, std::min<std::size_t>(3, language.size()))));
}

VXCTLCT::VXCTLCT() = default;
VXCTLCT::~VXCTLCT() = default;

void VXCTLCT::INIT(std::string_view, std::string_view sourceLanguage, abc::ErrorClass* errors,
                   const VXSTRGT* strGroup, const VXCTLGT* ctlGroup, VXPICCT& pic, ULONG envFlags) {
    SOURCELANGUAGE = languageCode(sourceLanguage);
    if (errors) ERRORC = errors;
    // The string engine is bound to the caller's string file only when file, view, source and
    // replacement are all given; otherwise it starts in its empty form.
    if (strGroup && strGroup->FILE && strGroup->VIEW && strGroup->SOURCE && strGroup->REPLACEMENT)
        VXSTRCT::INIT(*strGroup->VIEW, *strGroup->FILE, *strGroup->SOURCE, *strGroup->REPLACEMENT,
                      strGroup->FLAGS, strGroup->OWNER, strGroup->PATH);
    else
        VXSTRCT::INIT(BYTE{0});
    LOADCONTROLSQ(positionTable());
    // A caller's control file needs both its file and its key. The field indices, name, owner,
    // language and flags then all come from the caller's group.
    if (ctlGroup && ctlGroup->FILE && ctlGroup->KEY) {
        fields_ = *ctlGroup;
        ctlFile_ = ctlGroup->FILE;
        ctlKey_ = ctlGroup->KEY;
        CTLFULLPATH = ctlGroup->FILENAME;
        CTLOWNER = ctlGroup->OWNER;
        LANGUAGE = languageCode(ctlGroup->LANGUAGE);
        FLAGS = ctlGroup->FLAGS;
    } else {
        // Otherwise the built-in file is used. Its field indices follow controlFileLayout, with
        // index at 4 before property at 5, and the main language is "enu".
        ctlFile_ = nullptr;
        ctlKey_ = nullptr;
        fields_ = VXCTLGT{};
        fields_.LANGFLD = 0;
        fields_.PROCFLD = 1;
        fields_.USERFLD = 2;
        fields_.EQUATEFLD = 3;
        fields_.INDEXFLD = 4;
        fields_.PROPERTYFLD = 5;
        fields_.REPLACEMENTFLD = 6;
        LANGUAGE = "enu";
        FLAGS = 0;
    }
    // A repeated INIT drops every registered procedure, every extra language and both current
    // entries.
    TRANQ.clear();
    PROCQ.clear();
    proc_ = nullptr;
    lang_ = nullptr;
    pic_ = &pic;
    // ENVC gets a new environment engine bound to this object and to the picture object.
    ENVC = std::make_unique<VXENVPICCT>();
    SETPICTURECLASS(pic);
    ENVC->INIT(*this, envFlags, pic);
    // INITIALIZED lets INITPROCEDURE work. AUTOSAVEDEFAULTS makes LOADDEFAULTQ write what it
    // collects at once.
    INITIALIZED = 1;
    AUTOSAVEDEFAULTS = 1;
}

// Sets only the main language. The text, picture object and flags are not used, and no other state
// changes.
void VXCTLCT::INIT(std::string_view language, std::string_view, VXPICCT&, ULONG) {
    LANGUAGE = languageCode(language);
}

// Each extra language's string engine is killed before TRANQ frees it. The current entries are
// cleared along with PROCQ, so they never point into freed entries.
void VXCTLCT::KILL() {
    VXSTRCT::KILL();
    PROCQ.clear();
    proc_ = nullptr;
    lang_ = nullptr;
    for (auto& [language, entry] : TRANQ)
        if (entry.STRC) entry.STRC->KILL();
    TRANQ.clear();
    ENVC.reset();
}

// Uses the environment of the named language's translator when it has one, else this object's own
// ENVC. Nothing happens when neither exists.
void VXCTLCT::SETENV(OptionalText language) {
    if (language) {
        auto it = TRANQ.find(languageCode(*language));
        if (it != TRANQ.end() && it->second.ENVC) return it->second.ENVC->SETENV();
    }
    if (ENVC) ENVC->SETENV();
}

// Replaces any translator held for the same language code, so "English" and "eng" share one slot.
// The new string engine opens the given file and owner, and its environment engine is bound to
// that string engine.
void VXCTLCT::ADDTRANSLATOR(std::string_view language, std::string_view file, OptionalText owner,
                            BYTE flags, VXPICCT& pic, ULONG envFlags) {
    const std::string code = languageCode(language);
    if (auto it = TRANQ.find(code); it != TRANQ.end()) {
        if (it->second.STRC) it->second.STRC->KILL();
        TRANQ.erase(it);
    }
    TranEntry entry;
    entry.STRC = std::make_unique<VXSTRPICCT>();
    entry.STRC->VXSTRCT::INIT(flags, file, owner);
    entry.STRC->SETPICTURECLASS(pic);
    entry.ENVC = std::make_unique<VXENVPICCT>();
    entry.ENVC->INIT(*entry.STRC, envFlags, pic);
    TRANQ.emplace(code, std::move(entry));
}

// Does nothing for a language that has no translator.
void VXCTLCT::ADDTRANSLATION(std::string_view source, std::string_view replacement,
                             std::string_view language) {
    if (auto it = TRANQ.find(languageCode(language)); it != TRANQ.end() && it->second.STRC)
        it->second.STRC->ADDTRANSLATION(source, replacement);
}

// --- Procedures ---

std::string VXCTLCT::GETPROCNAME(OptionalText procedure) {
    // A non-blank argument wins, clipped. Otherwise the error class's current procedure name is
    // used, and with neither the result is empty.
    if (procedure && !rtl::clipped(*procedure).empty())
        return std::string(rtl::clipped(*procedure));
    return ERRORC ? std::string(rtl::clipped(ERRORC->GetProcedureName())) : std::string();
}

VXCTLCT::ProcEntry* VXCTLCT::findProc(std::string_view name) {
    auto it = PROCQ.find(upperName(name));
    return it == PROCQ.end() ? nullptr : &it->second;
}

// Language entries are kept per thread and language code. A missing one is created empty, so the
// result is never null and each thread loads its own overrides.
VXCTLCT::LangEntry* VXCTLCT::findLang(ProcEntry& proc, std::string_view language) {
    const auto key = std::make_pair(ui::THREAD(), languageCode(language));
    auto it = proc.LANGQ.find(key);
    if (it == proc.LANGQ.end()) {
        it = proc.LANGQ.emplace(key, LangEntry{key.first, key.second, {}}).first;
    }
    return &it->second;
}

// Registering a control before its window opens creates the entry with USED 0. Equate names are
// upper-cased and cut to 40 characters, the control file's field width, and a control registered
// again keeps its first name.
void VXCTLCT::ADDEQUATE(std::string_view equate, LONG control, OptionalText procedure) {
    const std::string name = GETPROCNAME(procedure);
    ProcEntry* proc = findProc(name);
    if (!proc) {
        // Registered before its window opens: the entry waits for INITPROCEDURE.
        proc = &PROCQ[upperName(name)];
        // The name as given, clipped, is kept for writing records; PROCQ's key is its upper-cased
        // form.
        proc->PROCNAME = std::string(rtl::clipped(name)).substr(0, 40);
    }
    // The first registration of a control counts.
    proc->EQUATEQ.emplace(control, upperName(equate).substr(0, 40));
}

// Starts a procedure's use afresh. Its collected defaults and every thread's language entries are
// dropped, while EQUATEQ keeps the earlier registrations. USED is set to 1, not incremented.
void VXCTLCT::INITPROCQ(OptionalText procedure) {
    ProcEntry& proc = PROCQ[upperName(GETPROCNAME(procedure))];
    if (proc.PROCNAME.empty()) proc.PROCNAME = std::string(rtl::clipped(GETPROCNAME(procedure)));
    proc.DEFAULTQ.clear();
    proc.LANGQ.clear();
    proc.USED = 1;
    proc_ = &proc;
    // Makes the calling thread's PROCLANG entry current; LOADPROPQ fills it.
    lang_ = findLang(proc, PROCLANG);
}

// Does nothing before the full INIT. A procedure that is unknown, or only pre-registered by
// ADDEQUATE, is started through INITPROCQ; one already open gains one more use. Either way its
// overrides are then reloaded from the control file.
void VXCTLCT::INITPROCEDURE(OptionalText procedure, OptionalText language) {
    if (!INITIALIZED) return;
    PROCNAME = GETPROCNAME(procedure);
    // With no language given, the main LANGUAGE is used.
    PROCLANG = language ? languageCode(*language) : LANGUAGE;
    ProcEntry* proc = findProc(PROCNAME);
    if (!proc || proc->USED == 0) {
        // The equates registered beforehand stay with the entry.
        INITPROCQ(PROCNAME);
    } else {
        ++proc->USED;
        proc_ = proc;
    }
    LOADPROPQ(PROCNAME, PROCLANG);
}

void VXCTLCT::RESETPROCEDURE(std::string_view procedure, OptionalText language) {
    // Keeps the procedure's last language unless a new one is given.
    PROCLANG = language ? languageCode(*language) : PROCLANG;
    PROCNAME = GETPROCNAME(procedure);
    ProcEntry* proc = findProc(PROCNAME);
    // An unknown or unused procedure is started as INITPROCEDURE would start it, with USED set to
    // 1.
    if (!proc || proc->USED == 0) return INITPROCEDURE(PROCNAME, PROCLANG);
    proc_ = proc;
    LOADPROPQ(PROCNAME, PROCLANG);
    // A reset holds the entry as a registration does: what the caller edits through it (the
    // property editor) stays while the procedure's other windows close.
    ++proc->USED;
}

// Reloads the overrides, then applies them to the window at once.
void VXCTLCT::RESETPROCEDURE(ui::Window& window, std::string_view procedure,
                             OptionalText language) {
    RESETPROCEDURE(procedure, language);
    TRANSLATE(window);
}

// Each call releases one use, and only the last removes the entry with its equates, defaults and
// every language entry. An entry only pre-registered by ADDEQUATE (USED 0) goes at once.
void VXCTLCT::KILLPROCEDURE(OptionalText procedure, OptionalText language) {
    auto it = PROCQ.find(upperName(GETPROCNAME(procedure)));
    if (it == PROCQ.end()) return;
    ProcEntry& proc = it->second;
    if (proc.USED > 0) --proc.USED;
    if (proc.USED > 0) return;
    (void)language; // every language entry goes with the procedure
    if (proc_ == &proc) {
        proc_ = nullptr;
        lang_ = nullptr;
    }
    PROCQ.erase(it);
    // When the removed entry was current, the first remaining procedure in name order becomes
    // current. It has no language entry until GETPROCQ or a load sets one.
    if (!proc_ && !PROCQ.empty()) proc_ = &PROCQ.begin()->second;
}

VXCTLCT::ProcEntry* VXCTLCT::procedureEntry(std::string_view procedure) {
    return findProc(procedure);
}

VXCTLCT::LangEntry* VXCTLCT::languageEntry(ProcEntry& proc, std::string_view language) {
    return findLang(proc, language);
}

// Looks up the entries by the PROCNAME and PROCLANG last set. It answers 1 when the procedure is
// unknown, leaving both current entries null.
BYTE VXCTLCT::GETPROCQ() {
    proc_ = findProc(PROCNAME);
    if (!proc_) {
        lang_ = nullptr;
        return 1;
    }
    lang_ = findLang(*proc_, PROCLANG);
    return 0;
}

// --- The control file ---

data::Key& VXCTLCT::controlKey() {
    // For the built-in file this is its first key, _IR:CTLKEY.
    return ctlKey_ ? *ctlKey_ : threadControlFile().key(0);
}

// A file that is already open counts as success; otherwise OPEN's result is passed back.
BYTE VXCTLCT::openControlFile() {
    data::File& file = controlFile();
    if (file.isOpen()) return 0;
    return OPEN(&file);
}

// Reads the bound file's current record buffer through the indices in fields_. Text fields come
// back clipped, and without an index field the index reads 0.
VXCTLCT::ControlRecord VXCTLCT::readControlRecord() {
    data::File& f = controlFile();
    ControlRecord r;
    r.language = std::string(rtl::clipped(f.field(fields_.LANGFLD).text()));
    r.procedure = std::string(rtl::clipped(f.field(fields_.PROCFLD).text()));
    r.user = static_cast<LONG>(f.field(fields_.USERFLD).integer());
    r.equate = std::string(rtl::clipped(f.field(fields_.EQUATEFLD).text()));
    r.property = static_cast<LONG>(f.field(fields_.PROPERTYFLD).integer());
    r.index = fields_.INDEXFLD ? static_cast<LONG>(f.field(*fields_.INDEXFLD).integer()) : 0;
    r.replacement = std::string(rtl::clipped(f.field(fields_.REPLACEMENTFLD).text()));
    return r;
}

// Normalizes while writing: the language becomes its three-character lower-case code and the
// equate becomes upper case. These match the forms that LOADPROPQ and GETPROPERTY compare.
void VXCTLCT::writeControlRecord(const ControlRecord& r) {
    data::File& f = controlFile();
    f.setField(fields_.LANGFLD, languageCode(r.language));
    f.setField(fields_.PROCFLD, r.procedure);
    f.setField(fields_.USERFLD, r.user);
    f.setField(fields_.EQUATEFLD, rtl::UPPER(r.equate));
    f.setField(fields_.PROPERTYFLD, r.property);
    if (fields_.INDEXFLD) f.setField(*fields_.INDEXFLD, r.index);
    f.setField(fields_.REPLACEMENTFLD, r.replacement);
}

// Fills the calling thread's entry for the procedure and PROCLANG from the control file. For an
// unknown procedure only PROCLANG changes.
void VXCTLCT::LOADPROPQ(std::string_view procedure, OptionalText language) {
    if (language) PROCLANG = languageCode(*language);
    ProcEntry* proc = findProc(procedure);
    if (!proc) return;
    lang_ = findLang(*proc, PROCLANG);
    // Loaded again from the file: what an earlier load left goes first.
    lang_->PROPQ.clear();
    // When the file won't open, PROCINITIALIZED is 0 and the emptied entry stays empty, so
    // GETPROPERTY finds nothing.
    if (openControlFile() != 0) {
        PROCINITIALIZED = 0;
        return;
    }
    PROCINITIALIZED = 1;
    data::File& file = controlFile();
    file.CLEAR();
    // A record with only language and procedure set, and every other key field blank or 0, is the
    // lowest key of that pair. SET on it followed by NEXT walks the procedure's records in key
    // order.
    writeControlRecord({PROCLANG, std::string(rtl::clipped(procedure)), "", "", 0, 0, 0});
    data::SET(controlKey(), controlKey());
    for (;;) {
        data::NEXT(file);
        if (rtl::ERRORCODE() != 0) break;
        const ControlRecord r = readControlRecord();
        // The walk stops at the end of the file or at the first record of another procedure or
        // language.
        if (!rtl::equalsNoCase(r.procedure, rtl::clipped(procedure)) ||
            languageCode(r.language) != PROCLANG)
            break;
        const PropKey key{rtl::UPPER(r.equate), r.property, r.index};
        // Records of other users are skipped. For example, with USERID 7 and a key held by both
        // user 0 and user 7, user 7's value is kept. With USERID 0 only user-0 records load.
        if (USERID != 0 && static_cast<ULONG>(r.user) == USERID)
            lang_->PROPQ[key] = r.replacement; // the user's own value wins
        else if (r.user == 0)
            lang_->PROPQ.emplace(key, r.replacement); // a default, unless the user has one
    }
}

// Maps the control number to its registered equate name, then looks up the equate, property and
// index in the current language entry. A missing registration, entry or non-blank value answers 0
// and leaves CURRENTVALUE unchanged.
BYTE VXCTLCT::GETPROPERTY(LONG control, LONG property, LONG index) {
    if (!proc_ || !lang_ || lang_->PROPQ.empty()) return 0;
    auto equate = proc_->EQUATEQ.find(control);
    if (equate == proc_->EQUATEQ.end()) return 0;
    auto it = lang_->PROPQ.find(PropKey{equate->second, property, index});
    if (it == lang_->PROPQ.end() || rtl::clipped(it->second).empty()) return 0;
    CURRENTVALUE = it->second;
    return 1;
}

// --- Defaults ---

void VXCTLCT::addColumnDefaults(ui::Window& window, LONG control, LONG type) {
    // Walks columns 1, 2 and on until PROPLIST_Exists reads blank, skipping columns whose field
    // number is 0. Each non-blank header, group header, picture and width is stored with the field
    // number as its INDEX.
    for (LONG column = 1;; ++column) {
        if (rtl::clipped(window.property(control, ui::PROPLIST_Exists, column).text()).empty())
            break;
        const auto field =
            static_cast<LONG>(window.property(control, ui::PROPLIST_FieldNo, column).integer());
        if (field == 0) continue;
        for (LONG property : {ui::PROPLIST_Header, ui::PROPLIST_GroupHeader, ui::PROPLIST_Picture,
                              ui::PROPLIST_Width}) {
            std::string value = window.property(control, property, column).text();
            if (rtl::clipped(value).empty()) continue;
            value.resize(std::min<std::size_t>(value.size(), 255));
            proc_->DEFAULTQ.push_back({control, property, field, type, value});
        }
    }
}

// Collects source values once per entry, so a non-empty DEFAULTQ returns at once. It reads the
// window TRANSLATE is working on, else the runtime's target window, and with neither it collects
// nothing.
void VXCTLCT::LOADDEFAULTQ() {
    if (!proc_ || !proc_->DEFAULTQ.empty()) return;
    ui::Window target = translating_ ? ui::Window() : ui::TARGET();
    ui::Window& window = translating_ ? *translating_ : target;
    if (!window) return;
    for (const auto& [control, equate] : proc_->EQUATEQ) {
        // Control 0 is the window itself; only its text is kept, along with the window's type.
        if (control == 0) {
            proc_->DEFAULTQ.push_back(
                {0, ui::PROP_Text, 0,
                 static_cast<LONG>(window.property(0, ui::PROP_Type).integer()),
                 window.property(0, ui::PROP_Text).text().substr(0, 255)});
            continue;
        }
        if (!window.exists(control)) continue;
        const auto type = static_cast<LONG>(window.property(control, ui::PROP_Type).integer());
        const ControlProperties* properties = controlProperties(type);
        // Control types that have no property list are skipped.
        if (!properties) continue;
        for (LONG property : properties->PROPQ) {
            std::string value = window.property(control, property).text();
            if (value.empty()) continue;
            value.resize(std::min<std::size_t>(value.size(), 255));
            proc_->DEFAULTQ.push_back({control, property, 0, type, value});
        }
        // A list's columns, each property once, by the column's field number.
        if (type == ui::CREATE_List || type == ui::CREATE_Combo || type == ui::CREATE_DropCombo)
            addColumnDefaults(window, control, type);
    }
    // The full INIT sets AUTOSAVEDEFAULTS to 1, so by default the defaults are written as soon as
    // they are collected.
    if (AUTOSAVEDEFAULTS == 1) SAVEDEFAULTS();
}

// Writes each default as a user-0 record of SOURCELANGUAGE, under the procedure's name as
// registered. STREAM before the loop and FLUSH after it bracket the adds.
void VXCTLCT::SAVEDEFAULTS() {
    if (!proc_ || proc_->DEFAULTQ.empty() || openControlFile() != 0) return;
    data::File& file = controlFile();
    data::STREAM(file);
    for (const DefaultEntry& d : proc_->DEFAULTQ) {
        // A control's position and width are the window's own layout; a list column's width
        // is kept with its header and picture.
        if (d.PROPERTY == ui::PROP_Xpos || d.PROPERTY == ui::PROP_Width) continue;
        auto equate = proc_->EQUATEQ.find(d.FEQ);
        if (equate == proc_->EQUATEQ.end()) continue;
        file.CLEAR();
        writeControlRecord(
            {SOURCELANGUAGE, proc_->PROCNAME, equate->second, d.SOURCE, 0, d.PROPERTY, d.INDEX});
        // An existing record (the same key) is never changed: the add is refused.
        data::ADD(file);
    }
    data::FLUSH(file);
}

// --- Setters ---

void VXCTLCT::SETFULLPATH(std::string_view path) {
    // With the built-in file, the calling thread's copy is closed before the name changes, so its
    // next open uses the new path. With a caller's file only CTLFULLPATH changes.
    CTLFULLPATH = std::string(rtl::clipped(path));
    if (!ctlFile_) {
        data::CLOSE(threadControlFile());
        controlFileName() = CTLFULLPATH;
    }
}

void VXCTLCT::SETLANGUAGE(std::string_view language) {
    LANGUAGE = languageCode(language);
}

void VXCTLCT::SETUSERID(std::string_view user) {
    // Zero, negative or unparsable text gives 0, which LOADPROPQ treats as no user, loading
    // defaults only. For example " 12 " gives 12, "12.7" gives 12 and "-3" gives 0.
    const double n = rtl::Value(std::string(rtl::trimmed(user))).number();
    USERID = n > 0 ? static_cast<ULONG>(n) : 0;
}

} // namespace vx::engine
