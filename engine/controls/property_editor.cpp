// VXCTLEDITCT's rows, their kinds and colours, hot keys and the dictionary.
#include "engine/controls/property_editor.h"

#include <algorithm>

#include "platform/data/dictionary_owner.h"
#include "platform/data/statements.h"
#include "platform/rtl/date.h"
#include "platform/rtl/error.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtime.h"
#include "platform/ui/window.h"

namespace vx::engine {

namespace {

constexpr std::int32_t kGreen = 0x008000;
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kNavy = 0x800000;
constexpr std::int32_t kWindowBackground = static_cast<std::int32_t>(0x80000005u);

// Only digits, after trimming, count as a number. For example " 42 " passes, while "4.2", "-1" and
// a blank text do not. The dictionary skips such values.
bool isNumber(std::string_view text) {
    const std::string_view t = rtl::trimmed(text);
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isListType(LONG type) {
    return type == ui::CREATE_List || type == ui::CREATE_Combo || type == ui::CREATE_DropCombo;
}

} // namespace

// The layout is built once and shared by every editor. Its key, language plus lookup text, ignores
// case, so "Save" and "SAVE" share one entry.
const data::Layout& editorDictLayout() {
    static const data::Layout l =
        data::Layout("DICTFILE")
            .field("DCT:LANGUAGE", &EditorDictRecord::LANGUAGE)
            .field("DCT:LOOKUP", &EditorDictRecord::LOOKUP)
            .field("DCT:LUHOTKEY", &EditorDictRecord::LUHOTKEY)
            .field("DCT:REPLACEMENT", &EditorDictRecord::REPLACEMENT)
            .field("DCT:REPHOTKEY", &EditorDictRecord::REPHOTKEY)
            .field("DCT:ADDED", &EditorDictRecord::ADDED)
            .key("DCT:LOOKUPKEY", {"DCT:LANGUAGE", "DCT:LOOKUP"}, {.caseInsensitive = true});
    return l;
}

// Gives a property its row kind (the icon number) and shown name. A text starting with '@' is a
// picture whatever the control type, and entry and spin texts always are. For example, a button's
// "&OK" gives {5, "Text"}. List-only properties on a non-list control, and any unknown property,
// give {10, "Other"}.
std::pair<int, std::string> VXCTLEDITCT::classify(LONG property, std::string_view value,
                                                  LONG type) {
    switch (property) {
    case ui::PROP_Text:
        if (!value.empty() && value[0] == '@') return {11, "Picture"};
        switch (type) {
        case ui::CREATE_Menu:
            return {2, "Text"};
        case ui::CREATE_Item:
            return {3, "Text"};
        case ui::CREATE_Prompt:
        case ui::CREATE_Group:
        case ui::CREATE_Tab:
        case ui::CREATE_Radio:
        case ui::CREATE_Button:
            return {5, "Text"};
        case ui::CREATE_Application:
        case ui::CREATE_Window:
        case ui::CREATE_Report:
            return {7, "Text"};
        case ui::CREATE_Entry:
        case ui::CREATE_Spin:
            return {11, "Picture"};
        default:
            return {1, "Text"};
        }
    case ui::PROP_Xpos:
        return {12, "XPos"};
    case ui::PROP_Width:
        return {12, "Width"};
    case ui::PROP_Msg:
        return {4, "Message"};
    case ui::PROP_Format:
        return {8, "Format"};
    case ui::PROP_Tip:
        return {6, "Tip"};
    default:
        break;
    }
    if (isListType(type)) {
        if (property == ui::PROPLIST_Header) return {8, "Header"};
        if (property == ui::PROPLIST_GroupHeader) return {8, "Group"};
        if (property == ui::PROPLIST_Width) return {12, "Width"};
        if (property == ui::PROPLIST_Picture) return {11, "Picture"};
    }
    return {10, "Other"};
}

// Binds the translator, sets the default dictionary name and owner, and creates the row queue. The
// dictionary is not opened here.
void VXCTLEDITCT::INIT(VXCTLCT& ctl) {
    CTLC = &ctl;
    SETDICTFILE();
    EDITQ = std::make_unique<RowQueue>();
}

void VXCTLEDITCT::KILL() {
    closeDictionary();
    EDITQ.reset();
}

data::RecordFile<EditorDictRecord>& VXCTLEDITCT::dictionary() {
    // The calling thread's buffer; the name and owner are this editor's.
    thread_local std::map<const VXCTLEDITCT*, std::unique_ptr<data::RecordFile<EditorDictRecord>>>
        files;
    // Each thread keeps one record file per editor, created on first use. The name and owner
    // lambdas read DICTPATH and DICTOWNER each time they are called, so a later SETDICTFILE is
    // seen.
    auto& file = files[this];
    if (!file)
        file = std::make_unique<data::RecordFile<EditorDictRecord>>(
            editorDictLayout(), [this] { return std::string(rtl::clipped(DICTPATH)); },
            [this] { return std::string(rtl::clipped(DICTOWNER)); });
    return *file;
}

void VXCTLEDITCT::SETDICTFILE(std::optional<std::string> path, std::optional<std::string> owner) {
    DICTPATH = path ? *path : std::string("VX_Dict.tps");
    DICTOWNER = owner ? *owner : data::dictionaryOwner();
}

bool VXCTLEDITCT::openDictionary() {
    // Nothing opens or creates a file with a blank name.
    if (!CTLC || rtl::clipped(DICTPATH).empty()) return false;
    // OPEN returning 0 counts as success, and DICTOPEN records the result so that closeDictionary
    // closes only a file that was opened.
    DICTOPEN = CTLC->OPEN(&dictionary()) == 0 ? 1 : 0;
    return DICTOPEN == 1;
}

void VXCTLEDITCT::closeDictionary() {
    if (DICTOPEN == 1) data::CLOSE(dictionary());
    DICTOPEN = 0;
}

void VXCTLEDITCT::FORMATLIST() {
    if (!EDITQ) return;
    Row& r = EDITQ->buffer;
    // Colours apply to the queue's buffer row. Changed rows are green, rows with no replacement
    // are red, and any other row gets the window background with a navy selection.
    if (r.CHANGED == 1) {
        r.FG = kGreen, r.BG = kWhite, r.FGS = kWhite, r.BGS = kGreen;
    } else if (r.REPLACEMENT.clip() == kNoReplacement) {
        r.FG = kRed, r.BG = kWhite, r.FGS = kWhite, r.BGS = kRed;
    } else {
        r.FG = 0, r.BG = kWindowBackground, r.FGS = kWhite, r.BGS = kNavy;
    }
}

// --- Rows ---

void VXCTLEDITCT::fillRows(ui::Window& window) {
    // The list is emptied first, so with no procedure it stays empty. Rows are kept in order of
    // equate name, then index, then property; the same order serves ADD and the lookup below.
    EDITQ->FREE();
    VXCTLCT::ProcEntry* proc = editedProc();
    VXCTLCT::LangEntry* lang = editedLang();
    if (!proc) return;
    const RowQueue::Order order{rtl::ascending(&Row::EQUATENAME), rtl::ascending(&Row::INDEX),
                                rtl::ascending(&Row::PROPERTY)};
    auto typeOf = [&](LONG feq) {
        return static_cast<LONG>(window.property(feq, ui::PROP_Type).integer());
    };
    auto add = [&](const std::string& equate, LONG feq, LONG property, LONG index,
                   const std::string& value, bool changed) {
        Row& r = EDITQ->buffer;
        // The buffer is reset so that no field of the previous row carries over.
        r = Row{};
        r.EQUATENAME = equate;
        r.FEQ = feq;
        r.PROPERTY = property;
        r.INDEX = index;
        r.REPLACEMENT = value;
        r.CHANGED = changed ? 1 : 0;
        const auto [icon, name] = classify(property, value, typeOf(feq));
        r.ICON = icon;
        r.PROPERTYNAME = name;
        FORMATLIST();
        EDITQ->ADD(order);
    };
    if (lang) {
        // The edited language's control-file values come first, marked unchanged. The control
        // number is found by equate name; the last match wins, and it stays 0 when the name is not
        // registered.
        for (const auto& [key, value] : lang->PROPQ) {
            const auto& [equate, property, index] = key;
            LONG feq = 0;
            for (const auto& [n, name] : proc->EQUATEQ)
                if (name == equate) feq = n;
            // A blank value in the file is a value the user cleared.
            add(equate, feq, property, index,
                rtl::clipped(value).empty() ? std::string(kNoReplacement) : value, false);
        }
    }
    // Each default whose control has an equate name gets a row with no replacement, unless a
    // control-file row with the same name, index and property already exists.
    for (const auto& d : proc->DEFAULTQ) {
        auto equate = proc->EQUATEQ.find(d.FEQ);
        if (equate == proc->EQUATEQ.end()) continue;
        Row& probe = EDITQ->buffer;
        probe.EQUATENAME = equate->second;
        probe.INDEX = d.INDEX;
        probe.PROPERTY = d.PROPERTY;
        EDITQ->GET(order);
        // ERRORCODE 0 means the probe found such a row, so the default is skipped.
        if (rtl::ERRORCODE() == 0) continue;
        add(equate->second, d.FEQ, d.PROPERTY, d.INDEX, std::string(kNoReplacement), false);
    }
}

const VXCTLCT::DefaultEntry* VXCTLEDITCT::sourceOf(const Row& row) const {
    VXCTLCT::ProcEntry* proc = editedProc();
    if (!proc) return nullptr;
    // The first default matching the row's control, property and index is the row's source.
    for (const auto& d : proc->DEFAULTQ)
        if (d.FEQ == row.FEQ && d.PROPERTY == row.PROPERTY && d.INDEX == row.INDEX) return &d;
    return nullptr;
}

// --- Hot keys ---

BYTE VXCTLEDITCT::GETHOTKEY(std::string& text, std::string& hotKey) {
    const std::size_t length = rtl::clippedLength(text);
    hotKey.clear(); // a text without a hot key gives a blank one
    // Only the first single '&' counts, and an '&' in the last clipped position is ignored. For
    // example, "Save && &Exit" gives hot key "E" and text "Save && Exit", and the result is 1.
    for (std::size_t i = 0; i + 1 < length; ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i; // "&&" is an ampersand, passed whole
            continue;
        }
        hotKey = std::string(1, text[i + 1]);
        text.erase(i, 1);
        return 1;
    }
    return 0;
}

BYTE VXCTLEDITCT::PUTHOTKEY(std::string& text, std::string_view hotKey) {
    if (rtl::clipped(hotKey).empty()) return 0;
    const std::size_t length = rtl::clippedLength(text);
    // The search is case-sensitive and covers the clipped text only. For example, "Sichern" with
    // "S" becomes "&Sichern", while with "x" the text is unchanged and the result is 0.
    const std::size_t at = std::string_view(text).substr(0, length).find(hotKey[0]);
    if (at == std::string_view::npos) return 0;
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), '&');
    return 1;
}

// --- Dictionary ---

BYTE VXCTLEDITCT::GETLOOKUP() {
    const VXCTLCT::DefaultEntry* source = sourceOf(EDITQ->buffer);
    currentSource_ = source;
    // The source is kept in currentSource_ for GETFROMDICTIONARY. A missing source, a source
    // marked as having none, or a numeric source gives 1. This sets only the lookup fields; the
    // caller sets the record's language.
    if (!source || source->SOURCE == kNoSource || isNumber(source->SOURCE)) return 1;
    std::string lookup(rtl::clipped(source->SOURCE));
    std::string hotKey;
    GETHOTKEY(lookup, hotKey);
    auto& d = dictionary().rec;
    d.LOOKUP = lookup;
    d.LUHOTKEY = hotKey;
    return 0;
}

std::string VXCTLEDITCT::TRANSLATEPICTURE(std::string_view picture) {
    return CTLC ? CTLC->TRANSLATEPICTURE(picture) : std::string(picture);
}

BYTE VXCTLEDITCT::GETFROMDICTIONARY(std::string_view language) {
    auto& file = dictionary();
    auto& d = file.rec;
    // The replacement is cleared and the language set before GETLOOKUP fills in the lookup, so key
    // 0 reads language plus lookup text.
    d.REPLACEMENT = "";
    d.LANGUAGE = languageCode(language);
    BYTE result = 0;
    if (GETLOOKUP() == 1) return 0;
    const std::string source(rtl::clipped(currentSource_->SOURCE));
    Row& row = EDITQ->buffer;
    data::GET(file, file.key(0));
    if (rtl::ERRORCODE() != 0) {
        // When the dictionary has no entry, only picture rows (kind 11) try the translator's
        // picture. Both pictures get a leading '@' and are compared ignoring case, so "n10"
        // against "@N10" counts as equal and changes nothing.
        if (row.ICON != 11) return 0;
        auto withAt = [](std::string p) { return !p.empty() && p[0] == '@' ? p : "@" + p; };
        const std::string local = withAt(TRANSLATEPICTURE(source));
        if (rtl::equalsNoCase(local, withAt(source))) return 0;
        row.REPLACEMENT = local;
        result = 1;
    } else {
        result = 1;
        // An entry with a blank replacement reports 1 but leaves the row untouched.
        if (d.REPLACEMENT.blank()) return 1;
        std::string value(d.REPLACEMENT.clip());
        const std::size_t amp = source.find('&');
        // The hot key is put back only when the source's first '&' is a single one, not the start
        // of "&&".
        if (amp != std::string::npos && source.compare(amp, 2, "&&") != 0)
            PUTHOTKEY(value, d.REPHOTKEY.clip());
        row.REPLACEMENT = value;
    }
    // The row is marked changed, recoloured and written back at its place in the queue. The
    // editor's CHANGED flag records that there are unsaved changes.
    row.CHANGED = 1;
    FORMATLIST();
    EDITQ->PUT();
    CHANGED = 1;
    return result;
}

void VXCTLEDITCT::GETFROMDICTIONARY(LONG listControl) {
    const auto row = ui::getProperty(listControl, ui::PROP_Selected).integer();
    // A selection outside the list is ignored. When there is no language entry, the empty language
    // is used.
    if (row < 1 || static_cast<std::size_t>(row) > EDITQ->RECORDS()) return;
    EDITQ->GET(static_cast<std::size_t>(row));
    VXCTLCT::LangEntry* lang = editedLang();
    GETFROMDICTIONARY(lang ? std::string_view(lang->LANGUAGE) : std::string_view());
}

void VXCTLEDITCT::ADDTODICTIONARY(std::string_view replacement, std::string_view language) {
    // Blank values, the no-replacement marker and numbers are never added. GETLOOKUP uses EDITQ's
    // buffer row, so that row must be the one whose source is being taught.
    if (rtl::clipped(replacement).empty() || rtl::clipped(replacement) == kNoReplacement ||
        isNumber(replacement))
        return;
    auto& file = dictionary();
    if (GETLOOKUP() == 1) return;
    file.rec.LANGUAGE = languageCode(language);
    data::GET(file, file.key(0));
    // An existing entry for the language and lookup is left unchanged.
    if (rtl::ERRORCODE() == 0) return; // the dictionary knows the text already
    std::string value(rtl::clipped(replacement));
    std::string hotKey;
    GETHOTKEY(value, hotKey);
    file.rec.REPLACEMENT = value;
    file.rec.REPHOTKEY = hotKey;
    // The entry is stamped with today's day number.
    file.rec.ADDED = static_cast<std::int32_t>(rtl::TODAY());
    data::ADD(file);
}

} // namespace vx::engine
