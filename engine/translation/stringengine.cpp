/*
 * Implements VXSTRCT. INIT makes the translation table, missing-text record and control-property
 * list, and when the flags ask, binds a translation file for export or loading. TRANSLATESTRING
 * answers from the table, then from the picture hooks; otherwise it records the miss when
 * exporting and returns the text clipped. KILL exports and drops everything. LOADCONTROLSQ and
 * LOADTEXTPROPQ decode little-endian byte tables.
 */
#include "engine/translation/stringengine.h"

#include <utility>

#include "engine/translation/builtin_tables.h"
#include "engine/translation/hotkey.h"
#include "platform/rtl/text.h"

namespace vx::engine {

void VXSTRCT::SETFLAGS(BYTE flags) {
    EXPORTFLAG = (flags & ENGINE_Export) ? 1 : 0;
    LOADFLAG = (flags & ENGINE_Load) ? 1 : 0;
}

void VXSTRCT::INIT() {
    REPLACEMENTQ = std::make_unique<TranslationTable>();
    NOTFOUNDQ = std::make_unique<MissingTexts>();
    CONTROLSQ = std::make_unique<std::vector<ControlProperties>>();
    LOADCONTROLSQ(kControlPropertyTable);
    INITIALIZED = 1;
}

void VXSTRCT::INIT(BYTE flags, OptionalText path, OptionalText owner) {
    // Starting again first kills the previous state, which restores hooks and runs its export.
    if (REPLACEMENTQ) KILL();
    SETFLAGS(flags);
    // With neither flag set, the engine gets empty tables and no file.
    if (!LOADFLAG && !EXPORTFLAG) return INIT();
    INIT();
    SETFLAGS(flags);
    FileAndView own = threadStringFile();
    // The thread's record buffer is read as a StringFileRecord only to name its SOURCE and
    // REPLACEMENT fields; the binding keeps their indexes.
    auto& record = *static_cast<StringFileRecord*>(own.file->record());
    SETFILE(*own.view, *own.file, record.SOURCE, record.REPLACEMENT, owner, path);
    // The own file is the calling thread's at each use.
    FILE.own = &threadStringFile;
    if (EXPORTFLAG) EXPORTFILE = FILE;
    if (LOADFLAG) LOAD();
}

void VXSTRCT::INIT(data::View& view, data::File& file, TextFieldRef source,
                   TextFieldRef replacement, BYTE flags, OptionalText owner, OptionalText path) {
    if (REPLACEMENTQ) KILL();
    INIT();
    SETFLAGS(flags);
    SETFILE(view, file, source, replacement, owner, path);
    if (EXPORTFLAG) SETEXPORTFILE(file, source);
    if (LOADFLAG) LOAD();
}

void VXSTRCT::SETFILE(data::View& view, data::File& file, TextFieldRef source,
                      TextFieldRef replacement, OptionalText owner, OptionalText path) {
    // Without an owner, the string file's owner, clipped, is used; without a path, the default
    // file name is used.
    OWNER = owner ? std::string(*owner) : std::string(stringFileOwner().clip());
    if (path)
        FULLPATH = std::string(*path);
    else
        SETDEFAULTPATH();
    // A typed engine has set its further fields already.
    FILE.own = nullptr;
    FILE.file = &file;
    FILE.view = &view;
    // fieldIndexOf throws std::invalid_argument when a field is not a text field of the file's
    // record; file and view are already set by then.
    FILE.source = fieldIndexOf(file, source);
    FILE.replacement = fieldIndexOf(file, replacement);
}

void VXSTRCT::SETFILE(OptionalText path, OptionalText owner) {
    if (path) FULLPATH = std::string(*path);
    if (owner) OWNER = std::string(*owner);
}

void VXSTRCT::SETDEFAULTPATH() {
    FULLPATH = defaultStringFileName();
}

void VXSTRCT::SETEXPORTFILE(OptionalText path, OptionalText owner) {
    if (path) EXPORTFULLPATH = std::string(*path);
    if (owner) EXPORTOWNER = std::string(*owner);
}

void VXSTRCT::SETEXPORTFILE(data::File& file, TextFieldRef source) {
    // The binding is cleared first so nothing of an earlier export binding, such as its own,
    // remains.
    EXPORTFILE = FileBinding{};
    EXPORTFILE.file = &file;
    EXPORTFILE.source = fieldIndexOf(file, source);
}

void VXSTRCT::FREE() {
    if (NOTFOUNDQ) NOTFOUNDQ->clear();
    if (REPLACEMENTQ) REPLACEMENTQ->clear();
}

BYTE VXSTRCT::ADDTRANSLATION(std::string_view text, std::string_view translation) {
    // A blank translation is not recorded and returns 1, as a missing table does; a translation
    // that is kept is stored clipped.
    if (rtl::clipped(translation).empty() || !REPLACEMENTQ) return 1;
    return ADDREPLACEMENTQ(text, rtl::clipped(translation));
}

BYTE VXSTRCT::ADDREPLACEMENTQ(std::string_view source, std::string_view translation) {
    if (!REPLACEMENTQ) return 1;
    REPLACEMENTQ->put(source, 0, translation);
    INITIALIZED = 1;
    return 0;
}

std::string VXSTRCT::TRANSLATESTRING(std::string_view text) {
    // A blank text is neither looked up nor recorded.
    if (rtl::clipped(text).empty()) return {};
    // One probe answers a translation, and tells a miss where it is to be recorded.
    TranslationTable::Miss miss;
    const TranslationTable::Entry* t = REPLACEMENTQ ? REPLACEMENTQ->lookUp(text, 0, miss) : nullptr;
    if (t) return std::string(REPLACEMENTQ->replacement(*t));
    // Pictures are tried only after the table misses, so an entry in the table wins over the
    // picture hooks.
    if (ISPICTURE(text)) return TRANSLATEPICTURE(text);
    // Only an exporting engine records misses; passing the Miss saves hashing the text a second
    // time.
    if (EXPORTFLAG && NOTFOUNDQ) NOTFOUNDQ->add(miss, text, 0, {});
    return std::string(rtl::clipped(text));
}

BYTE VXSTRCT::ISPICTURE(std::string_view) {
    return 0;
}

std::string VXSTRCT::TRANSLATEPICTURE(std::string_view picture) {
    return TRANSLATESTRING(picture);
}

std::string VXSTRCT::MERGE(std::string_view text, OptionalText value1, OptionalText value2,
                           OptionalText value3, OptionalText value4) {
    std::string values[4];
    const std::string* given[4] = {};
    const OptionalText in[4] = {value1, value2, value3, value4};
    for (int i = 0; i < 4; ++i)
        if (in[i]) {
            values[i] = std::string(*in[i]);
            given[i] = &values[i];
        }
    // The text is translated before the values go in, so the values themselves are never
    // translated.
    return mergePlaceholders(TRANSLATESTRING(text), given);
}

void VXSTRCT::KILL() {
    restoreInstalledHooks();
    // Hooks are restored even for an engine that was never initialized.
    if (!INITIALIZED) return;
    CONTROLSQ.reset();
    if (REPLACEMENTQ) REPLACEMENTQ->clear();
    EXPORTTOFILE();
    NOTFOUNDQ.reset(); // it records into REPLACEMENTQ
    REPLACEMENTQ.reset();
    TEXTPROPQ.reset();
    INITIALIZED = 0;
}

void VXSTRCT::LOADCONTROLSQ(std::string_view table) {
    if (!CONTROLSQ) return;
    // This reads a little-endian 16-bit value: bytes 0x34 then 0x12 give 0x1234.
    auto u16 = [&](std::size_t at) {
        return static_cast<LONG>(static_cast<unsigned char>(table[at]) |
                                 static_cast<unsigned char>(table[at + 1]) << 8);
    };
    // Each row is four bytes, a control type then a property; a tail shorter than a row is
    // ignored.
    for (std::size_t row = 0; row + 4 <= table.size(); row += 4) {
        const LONG type = u16(row);
        const LONG property = u16(row + 2);
        ControlProperties* entry = nullptr;
        for (auto& c : *CONTROLSQ)
            if (c.TYPE == type) entry = &c;
        if (!entry) entry = &CONTROLSQ->emplace_back(ControlProperties{type, {}});
        auto at = std::lower_bound(entry->PROPQ.begin(), entry->PROPQ.end(), property);
        // PROPQ stays sorted and free of duplicates, which lower_bound needs.
        if (at == entry->PROPQ.end() || *at != property) entry->PROPQ.insert(at, property);
    }
}

const ControlProperties* VXSTRCT::controlProperties(LONG type) const {
    if (!CONTROLSQ) return nullptr;
    for (const auto& c : *CONTROLSQ)
        if (c.TYPE == type) return &c;
    return nullptr;
}

void VXSTRCT::LOADTEXTPROPQ(std::string_view table) {
    if (!TEXTPROPQ) return;
    TEXTPROPQ->clear();
    // Trailing blanks are trimmed before the 4-byte rows are read.
    table = rtl::clipped(table);
    for (std::size_t at = 0; at + 4 <= table.size(); at += 4) {
        std::uint32_t v = 0;
        for (int b = 3; b >= 0; --b)
            v = v << 8 | static_cast<unsigned char>(table[at + static_cast<std::size_t>(b)]);
        TEXTPROPQ->push_back(static_cast<LONG>(v));
    }
}

} // namespace vx::engine
