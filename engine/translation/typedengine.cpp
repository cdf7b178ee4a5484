/*
 * Translates user-interface texts by text and entry type on top of the string engine, keeping
 * translations in REPLQ and untranslated texts in NFQ. INIT() builds REPLQ and NFQ and fills three
 * lookup tables from built-in byte tables: entry-type names (TYPEQ), control type to entry type
 * (TEXTTYPEQ) and property to entry type (PROPTYPEQ). LOAD then reads a language file record by
 * record, turns each record's type name into a number with GETTYPE and stores the entry in REPLQ.
 * TRANSLATESTRING and the TRANSLATE* methods that call it take out the "&" marker for types that
 * carry a hot key, look the text up once, and on a miss record it in NFQ when exporting. KILL runs
 * the base KILL while the tables still exist and only then drops them, after which lookups fall
 * back to TYPE_String and untranslated text.
 */
#include "engine/translation/typedengine.h"

#include <algorithm>

#include "engine/translation/builtin_tables.h"
#include "engine/translation/entrypicture.h"
#include "engine/translation/hotkey.h"
#include "platform/rtl/text.h"
#include "platform/ui/properties.h"
#include "platform/ui/window.h"

namespace vx::engine {

namespace {

// Entry-type names in TYPEQ are this many characters, blank-padded; GETTYPE(name) cuts or pads a
// given name to this width before comparing.
constexpr std::size_t kTypeNameWidth = 8;
// Used by GETTYPE(number) only when TYPEQ holds neither the asked number nor a TYPE_String row;
// two trailing blanks keep it at kTypeNameWidth.
constexpr std::string_view kStringTypeName = "String  ";

// The cast through unsigned char keeps bytes 0x80 and above at 128..255 instead of sign-extending
// them into the key.
unsigned byteAt(std::string_view table, std::size_t at) {
    return static_cast<unsigned char>(table[at]);
}

// Rows of {USHORT key, BYTE type}, sorted by key.
std::vector<TypeMapRow> readTypeMap(std::string_view table) {
    // Each row is three bytes, key low byte first: 0x34 0x12 0x05 gives key 0x1234, type 5; fewer
    // than three trailing bytes are ignored.
    std::vector<TypeMapRow> rows;
    for (std::size_t at = 0; at + 3 <= table.size(); at += 3)
        rows.push_back({static_cast<LONG>(byteAt(table, at) | byteAt(table, at + 1) << 8),
                        static_cast<BYTE>(byteAt(table, at + 2))});
    // findRow's binary search needs the rows sorted by KEY; the stable sort keeps duplicate keys
    // in table order, so lower_bound finds the first of them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TypeMapRow& a, const TypeMapRow& b) { return a.KEY < b.KEY; });
    return rows;
}

// A null table, before INIT() or after KILL, finds nothing, so callers fall back to TYPE_String.
const TypeMapRow* findRow(const std::vector<TypeMapRow>* rows, LONG key) {
    if (!rows) return nullptr;
    auto at = std::lower_bound(rows->begin(), rows->end(), key,
                               [](const TypeMapRow& r, LONG k) { return r.KEY < k; });
    return at != rows->end() && at->KEY == key ? &*at : nullptr;
}

// Controls whose text is an entry picture; TRANSLATEPROPERTY translates their picture rather than
// the raw text.
bool showsPicture(LONG type) {
    return type == ui::CREATE_Entry || type == ui::CREATE_SString || type == ui::CREATE_Spin ||
           type == ui::CREATE_Combo;
}

} // namespace

// Base flags are applied first; USEHOTKEY is recomputed from ENGINE_HotKeys on every call, so
// clearing the flag turns hot-key handling off.
void VXTYPCT::SETFLAGS(BYTE flags) {
    VXSTRCT::SETFLAGS(flags);
    USEHOTKEY = (flags & ENGINE_HotKeys) ? 1 : 0;
}

// Each LOAD* method returns early on a null table, so every table is allocated before it is
// loaded; INITIALIZED is set last.
void VXTYPCT::INIT() {
    REPLQ = std::make_unique<TranslationTable>();
    NFQ = std::make_unique<MissingTexts>();
    CONTROLSQ = std::make_unique<std::vector<ControlProperties>>();
    LOADCONTROLSQ(kControlPropertyTable);
    PROPTYPEQ = std::make_unique<std::vector<TypeMapRow>>();
    LOADPROPTYPEQ(kPropertyTypeTable);
    TYPEQ = std::make_unique<std::vector<EntryTypeRow>>();
    LOADTYPEQ(kEntryTypeTable);
    TEXTTYPEQ = std::make_unique<std::vector<TypeMapRow>>();
    LOADTEXTTYPEQ(kTextTypeTable);
    INITIALIZED = 1;
}

void VXTYPCT::LOADTYPEQ(std::string_view table) {
    if (!TYPEQ) return;
    // Each row is ten bytes: an 8-character name, the type number and a hot-key byte; a shorter
    // tail is ignored.
    for (std::size_t at = 0; at + 10 <= table.size(); at += 10)
        TYPEQ->push_back({std::string(table.substr(at, kTypeNameWidth)),
                          static_cast<BYTE>(byteAt(table, at + 8)),
                          static_cast<BYTE>(byteAt(table, at + 9))});
    std::stable_sort(TYPEQ->begin(), TYPEQ->end(),
                     [](const EntryTypeRow& a, const EntryTypeRow& b) { return a.TYPE < b.TYPE; });
    BYSTRING = 0;
    // hotKeyTypes_ is rebuilt from scratch, so a type absent from the table never carries a hot
    // key; a BYTE index always fits the 256-entry array, and of duplicate types the later row
    // wins.
    hotKeyTypes_.fill(false);
    for (const auto& row : *TYPEQ) hotKeyTypes_[row.TYPE] = row.HOTKEY != 0;
}

void VXTYPCT::LOADTEXTTYPEQ(std::string_view table) {
    if (TEXTTYPEQ) *TEXTTYPEQ = readTypeMap(table);
}

void VXTYPCT::LOADPROPTYPEQ(std::string_view table) {
    if (PROPTYPEQ) *PROPTYPEQ = readTypeMap(table);
}

// Points a binding at the engine's own type file through threadTypeFile, with fields at fixed
// positions 0 to 4; everything else is reset first, so no earlier file pointer survives.
void VXTYPCT::bindOwnTypeFile(FileBinding& binding) const {
    binding = FileBinding{};
    binding.own = &threadTypeFile;
    binding.source = 0;
    binding.luHotKey = 1;
    binding.replacement = 2;
    binding.repHotKey = 3;
    binding.type = 4;
}

// A bound engine is killed first so its collected texts are handled; LOADFLAG and EXPORTFLAG are
// read only after SETFLAGS, and with neither only the tables are built and no file is bound.
void VXTYPCT::INIT(BYTE flags, OptionalText path, OptionalText) {
    if (REPLQ) KILL();
    SETFLAGS(flags);
    if (!LOADFLAG && !EXPORTFLAG) return INIT();
    INIT();
    SETFLAGS(flags);
    FileAndView own = threadTypeFile();
    // The own file's record buffer is a TypeFileRecord, whose members serve as the field
    // references.
    auto& record = *static_cast<TypeFileRecord*>(own.file->record());
    // The type file never uses an owner.
    SETFILE(*own.view, *own.file, record.SOURCE, record.LUHOTKEY, record.REPLACEMENT,
            record.REPHOTKEY, record.TYPE, std::string_view(), path);
    // FILE is rebound through threadTypeFile after SETFILE, which is how LOAD recognises the
    // engine's own file by FILE.own.
    bindOwnTypeFile(FILE);
    // The export goes to the same file whatever the flag: the flag decides at KILL.
    bindOwnTypeFile(EXPORTFILE);
    if (LOADFLAG) LOAD();
}

// Hot-key and type field indexes are set here; source and replacement are left to the base INIT.
void VXTYPCT::INIT(data::View& view, data::File& file, TextFieldRef source, TextFieldRef luHotKey,
                   TextFieldRef replacement, TextFieldRef repHotKey, TextFieldRef entryType,
                   BYTE flags, OptionalText owner, OptionalText path) {
    // Rebinding an engine that holds a table exports what it collected first.
    if (REPLQ) KILL();
    FILE.luHotKey = fieldIndexOf(file, luHotKey);
    FILE.repHotKey = fieldIndexOf(file, repHotKey);
    FILE.type = fieldIndexOf(file, entryType);
    VXSTRCT::INIT(view, file, source, replacement, flags, owner, path);
    // The export goes to the same file whatever the flag: the flag decides at KILL.
    SETEXPORTFILE(file, source, luHotKey, entryType);
}

void VXTYPCT::SETFILE(data::View& view, data::File& file, TextFieldRef source,
                      TextFieldRef luHotKey, TextFieldRef replacement, TextFieldRef repHotKey,
                      TextFieldRef entryType, OptionalText owner, OptionalText path) {
    FILE.luHotKey = fieldIndexOf(file, luHotKey);
    FILE.repHotKey = fieldIndexOf(file, repHotKey);
    FILE.type = fieldIndexOf(file, entryType);
    VXSTRCT::SETFILE(view, file, source, replacement, owner, path);
}

// Only source, lookup hot key and type are bound, the three fields ASSIGNEXPORTRECORD writes; the
// replacement fields keep FileBinding's defaults.
void VXTYPCT::SETEXPORTFILE(data::File& file, TextFieldRef source, TextFieldRef hotKey,
                            TextFieldRef entryType) {
    EXPORTFILE = FileBinding{};
    EXPORTFILE.file = &file;
    EXPORTFILE.source = fieldIndexOf(file, source);
    EXPORTFILE.luHotKey = fieldIndexOf(file, hotKey);
    EXPORTFILE.type = fieldIndexOf(file, entryType);
}

void VXTYPCT::SETDEFAULTPATH() {
    FULLPATH = defaultTypeFileName();
}

// Does nothing before INIT(); the base KILL runs while NFQ and REPLQ still exist, and the tables
// are dropped only afterwards.
void VXTYPCT::KILL() {
    if (!INITIALIZED) return;
    VXSTRCT::KILL();
    TYPEQ.reset();
    TEXTTYPEQ.reset();
    PROPTYPEQ.reset();
    NFQ.reset();
    REPLQ.reset();
    hotKeyTypes_.fill(false);
}

// Empties the translations only; TranslationTable::clear re-adds the recorded missing texts, so
// the export list survives.
void VXTYPCT::FREE() {
    if (REPLQ) REPLQ->clear();
}

void VXTYPCT::LOAD() {
    // The own type file, or an engine bound to none, gets its file name set first; if that fails
    // nothing is loaded.
    if (FILE.own == &threadTypeFile || !FILE.bound()) {
        if (!setOwnFileName(typeFileName(), nullptr, FULLPATH, std::nullopt)) return;
    }
    if (!INITIALIZED) return;
    if (!FILE.bound()) {
        // A path given by SETFILE to an engine bound to no file: its own declaration reads it.
        if (!FULLPATH) return;
        bindOwnTypeFile(FILE);
    }
    const FileAndView f = FILE.resolve();
    data::File& file = *f.file;
    // A nonzero result from OPEN means the file could not be opened, and nothing is read.
    if (OPEN(&file) != 0) return;
    const FileBinding b = FILE;
    if (REPLQ) reserveFor(*REPLQ, file);
    // A file holds a handful of entry-type names: each is looked up when it changes.
    std::string typeName;
    // Records of one type usually follow one another, so GETTYPE runs once per run of names:
    // String, String, Menu gives two lookups.
    BYTE type = TYPE_String;
    readTranslatedRecords(f, b.replacement, [&](data::File& record) {
        const std::string_view name = fieldText(record, b.type);
        // The empty test covers the first record; an empty name then resolves through GETTYPE,
        // giving TYPE_String unless a row is all blanks.
        if (typeName.empty() || name != typeName) {
            typeName.assign(name);
            type = GETTYPE(name);
        }
        addTranslation(type, fieldText(record, b.source), fieldText(record, b.luHotKey),
                       fieldText(record, b.replacement), fieldText(record, b.repHotKey));
    });
}

// Returns 1 when there is no table or the replacement is blank, otherwise ADDREPLQ's 0; both hot
// keys are blank.
BYTE VXTYPCT::ADDTRANSLATION(std::string_view text, std::string_view replacement) {
    if (!REPLQ || rtl::clipped(replacement).empty()) return 1;
    return ADDREPLQ(text, TYPE_String,
                    Translation{std::string(rtl::clipped(replacement)), " ", " "});
}

void VXTYPCT::ADDTRANSLATION(std::string_view typeName, std::string_view text,
                             std::string_view luHotKey, std::string_view replacement,
                             std::string_view repHotKey) {
    addTranslation(GETTYPE(typeName), text, luHotKey, replacement, repHotKey);
}

// The hot keys are reduced to their first character, or a blank; the trailing padding of 1
// reserves the blank that ADDHOTKEY's marker may use.
void VXTYPCT::addTranslation(BYTE type, std::string_view text, std::string_view luHotKey,
                             std::string_view replacement, std::string_view repHotKey) {
    const std::string_view stored = rtl::clipped(replacement);
    if (stored.empty() || !REPLQ) return;
    // One spare blank: the hot-key marker is written into it at the first lookup.
    REPLQ->put(text, type, stored, luHotKey.empty() ? ' ' : luHotKey[0],
               repHotKey.empty() ? ' ' : repHotKey[0], 1);
    INITIALIZED = 1;
}

// Returns 0 when stored and 1 without a table; put reduces the Translation's hot keys to one
// character each.
BYTE VXTYPCT::ADDREPLQ(std::string_view source, BYTE type, Translation translation) {
    if (!REPLQ) return 1;
    REPLQ->put(source, type, translation);
    INITIALIZED = 1;
    return 0;
}

// The first row with the number wins, then the first TYPE_String row's name, then kStringTypeName.
std::string VXTYPCT::GETTYPE(BYTE number) {
    if (TYPEQ)
        for (const auto& row : *TYPEQ)
            if (row.TYPE == number) return row.ENTRYTYPE;
    if (TYPEQ)
        for (const auto& row : *TYPEQ)
            if (row.TYPE == TYPE_String) return row.ENTRYTYPE;
    return std::string(kStringTypeName);
}

BYTE VXTYPCT::GETTYPE(std::string_view name) {
    // The name blank-padded (or cut) to the table's width, compared without a copy.
    const std::string_view given = name.substr(0, std::min(name.size(), kTypeNameWidth));
    // A row matches when it is exactly 8 long, starts with the given text and is blank after it:
    // "Menu" matches "Menu    " but not "MenuItem", and "MenuItemX" is cut to "MenuItem" and
    // matches it.
    auto matches = [&](const std::string& entryType) {
        if (entryType.size() != kTypeNameWidth || entryType.compare(0, given.size(), given) != 0)
            return false;
        for (std::size_t i = given.size(); i < kTypeNameWidth; ++i)
            if (entryType[i] != ' ') return false;
        return true;
    };
    if (TYPEQ)
        for (const auto& row : *TYPEQ)
            if (matches(row.ENTRYTYPE)) return row.TYPE;
    return TYPE_String;
}

// For the Text property the control's type decides first through TEXTTYPEQ; otherwise, or without
// a row, the property's row in PROPTYPEQ decides, then TYPE_String.
BYTE VXTYPCT::GETTYPE(ui::Window& window, LONG control, LONG property) {
    if (property == ui::PROP_Text) {
        const auto controlType =
            static_cast<LONG>(window.property(control, ui::PROP_Type).integer());
        if (const TypeMapRow* row = findRow(TEXTTYPEQ.get(), controlType)) return row->TYPE;
    }
    if (const TypeMapRow* row = findRow(PROPTYPEQ.get(), property)) return row->TYPE;
    return TYPE_String;
}

std::string VXTYPCT::TRANSLATESTRING(std::string_view text) {
    return TRANSLATESTRING(text, TYPE_String);
}

// With no window at hand the control type is given directly; without a row for it, the Text
// property's entry type is used.
std::string VXTYPCT::translateReportText(std::string_view text, LONG controlType) {
    BYTE type = TYPE_String;
    if (const TypeMapRow* row = findRow(TEXTTYPEQ.get(), controlType))
        type = row->TYPE;
    else if (const TypeMapRow* prop = findRow(PROPTYPEQ.get(), ui::PROP_Text))
        type = prop->TYPE;
    return TRANSLATESTRING(text, type);
}

std::string VXTYPCT::TRANSLATESTRING(std::string_view text, BYTE type) {
    // A blank text gives an empty string, not its blanks.
    if (rtl::clipped(text).empty()) return {};
    const bool hotKeys = USEHOTKEY && carriesHotKey(type);
    // Only the first kLookupWidth characters form the key, matching lookupKey in the table.
    std::string_view key = text.substr(0, std::min(text.size(), kLookupWidth));
    std::string hotKey = " ";
    // Without an "&" there is no hot key to take out: no copy.
    if (hotKeys && key.find('&') != std::string_view::npos) {
        unmarked_.assign(key);
        GETHOTKEY(unmarked_, hotKey);
        key = unmarked_;
    }
    // One probe answers a translation, and tells a miss where it is to be recorded.
    TranslationTable::Miss miss;
    // A null REPLQ, after KILL, counts as a miss.
    TranslationTable::Entry* entry = REPLQ ? REPLQ->lookUp(key, type, miss) : nullptr;
    if (entry) {
        // A blank lookup hot key means the stored source had none, so there is nothing to mark.
        if (hotKeys && entry->lookupHotKey != ' ' && !entry->marked()) {
            // The marker goes into the stored translation (its spare blank) for good: later
            // look-ups hand out the stored text as it is.
            std::string replacement(REPLQ->replacement(*entry));
            const char replacementHotKey = entry->replacementHotKey;
            ADDHOTKEY(replacement, std::string_view(&replacementHotKey, 1));
            REPLQ->setReplacement(*entry, replacement).flags |= TranslationTable::Entry::kMarked;
            return replacement;
        }
        return std::string(REPLQ->replacement(*entry));
    }
    // ISPICTURE returns 0 in this class, so this branch is taken only by overrides.
    if (ISPICTURE(text)) return TRANSLATEPICTURE(text);
    // The miss holds where the probe ended, so recording it here needs no second probe while the
    // table is unchanged.
    if (EXPORTFLAG && NFQ) NFQ->add(miss, key, type, hotKey);
    // The whole clipped text comes back, with its "&" marker, not the truncated key.
    return std::string(rtl::clipped(text));
}

BYTE VXTYPCT::GETHOTKEY(std::string& text, std::string& hotKey) {
    return getHotKey(text, hotKey);
}

BYTE VXTYPCT::ADDHOTKEY(std::string& text, std::string_view hotKey) {
    return addHotKey(text, hotKey);
}

// Has no checks in this class.
void VXTYPCT::ASSERTS() {}

BYTE VXTYPCT::ISPICTURE(std::string_view) {
    return 0;
}

std::string VXTYPCT::TRANSLATEPICTURE(std::string_view picture) {
    return TRANSLATESTRING(picture);
}

std::string VXTYPCT::TRANSLATEHEADER(std::string_view header) {
    return TRANSLATESTRING(header, TYPE_LBoxFmt);
}

std::string VXTYPCT::TRANSLATEFMTPICTURE(std::string_view picture) {
    return TRANSLATESTRING(picture, TYPE_Picture);
}

// Control 0 is the window itself, so this translates the title with the entry type GETTYPE finds
// for it.
std::string VXTYPCT::TRANSLATETITLE(ui::Window& window) {
    return TRANSLATESTRING(window.property(0, ui::PROP_Text).text(),
                           GETTYPE(window, 0, ui::PROP_Text));
}

// Format properties go through TRANSLATEFORMAT; the text of picture controls is translated as its
// picture, and a string picture is left alone.
void VXTYPCT::TRANSLATEPROPERTY(ui::Window& window, LONG control, LONG property) {
    // Every control is translated, whatever its number.
    const std::string value = window.property(control, property).text();
    std::string translated;
    const auto type = static_cast<LONG>(window.property(control, ui::PROP_Type).integer());
    if (property == ui::PROP_Format) {
        translated = TRANSLATEFORMAT(value);
    } else if (property != ui::PROP_Text || !showsPicture(type)) {
        translated = TRANSLATESTRING(value, GETTYPE(window, control, property));
    } else {
        const std::string picture = entryPicture(value);
        if (isStringPicture(picture)) return;
        translated = TRANSLATESTRING(picture, GETTYPE(window, control, ui::PROP_Text));
    }
    // The property is written back only when the translation differs.
    if (translated != value) window.setProperty(control, property, translated);
}

void VXTYPCT::EXPORTTOFILE() {
    if (NFQ) EXPORTTOFILE(*NFQ);
}

// The type number goes out as its 8-character name, so a later LOAD can read it back through
// GETTYPE(name).
void VXTYPCT::ASSIGNEXPORTRECORD(data::File& file, const MissingText& entry) {
    setFieldText(file, EXPORTFILE.source, entry.source);
    setFieldText(file, EXPORTFILE.type, GETTYPE(entry.type));
    setFieldText(file, EXPORTFILE.luHotKey, entry.hotKey);
}

} // namespace vx::engine
