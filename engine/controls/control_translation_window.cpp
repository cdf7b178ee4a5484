// VXCTLCT's window translation: overrides of the control file first, then the string
// engine (or the engine of a further language) for what they leave.
#include <algorithm>

#include "engine/controls/control_translation.h"
#include "engine/translation/entrypicture.h"
#include "platform/rtl/text.h"
#include "platform/ui/listformat.h"
#include "platform/ui/properties.h"
#include "platform/ui/window.h"

namespace vx::engine {

namespace {

void setIfChanged(ui::Window& window, LONG control, LONG property, const std::string& before,
                  const std::string& after) {
    if (after != before) window.setProperty(control, property, after);
}

bool showsPicture(LONG type) {
    return type == ui::CREATE_Entry || type == ui::CREATE_SString || type == ui::CREATE_Spin ||
           type == ui::CREATE_Combo;
}

} // namespace

// Resolves the procedure and language entry before delegating to the base pass. proc_ and lang_
// are cleared first, so when no procedure is found both stay null and every later lookup falls
// back to the string engine. A language set through PROCLANG wins over LANGUAGE. translating_
// points at the window only while LOADDEFAULTQ and the base TRANSLATE run, and it is null again
// afterwards.
void VXCTLCT::TRANSLATE(ui::Window& window) {
    PROCNAME = GETPROCNAME();
    proc_ = nullptr;
    lang_ = nullptr;
    if (ProcEntry* proc = findProc(PROCNAME)) {
        proc_ = proc;
        lang_ = findLang(*proc, PROCLANG.empty() ? LANGUAGE : PROCLANG);
    }
    translating_ = &window;
    LOADDEFAULTQ();
    VXSTRCT::TRANSLATE(window);
    translating_ = nullptr;
}

// The normalized code stays in PROCLANG after the call, so it also governs later calls of
// TRANSLATE(window) that pass no language.
void VXCTLCT::TRANSLATE(std::string_view language, ui::Window& window) {
    PROCLANG = languageCode(language);
    TRANSLATE(window);
}

// The control file's text override for control 0 wins and is cut to 255 characters. Otherwise the
// window's current text is translated in the found language entry's language, or in LANGUAGE when
// there is no entry.
std::string VXCTLCT::TRANSLATETITLE(ui::Window& window) {
    if (GETPROPERTY(0, ui::PROP_Text, 0)) return CURRENTVALUE.substr(0, 255);
    return TRANSLATESTRING(window.property(0, ui::PROP_Text).text(),
                           lang_ ? lang_->LANGUAGE : LANGUAGE);
}

std::string VXCTLCT::TRANSLATESTRING(std::string_view text) {
    return TRANSLATESTRING(text, std::string_view(LANGUAGE));
}

// TRANQ is keyed by language code. When that language has a loaded engine (STRC), it does the
// work; otherwise this object's own base engine does. TRANSLATEPICTURE and TRANSLATEFORMAT below
// choose their engine the same way.
std::string VXCTLCT::TRANSLATESTRING(std::string_view text, std::string_view language) {
    if (auto it = TRANQ.find(languageCode(language)); it != TRANQ.end() && it->second.STRC)
        return it->second.STRC->TRANSLATESTRING(text);
    return VXSTRPICCT::TRANSLATESTRING(text);
}

// GETPROPERTY leaves a found override in CURRENTVALUE. Both the override and the translation come
// back clipped. The translation uses LANGUAGE, not PROCLANG.
std::string VXCTLCT::TRANSLATESTRING(std::string_view text, LONG control, LONG property) {
    if (GETPROPERTY(control, property, 0)) return std::string(rtl::clipped(CURRENTVALUE));
    return std::string(rtl::clipped(TRANSLATESTRING(text)));
}

std::string VXCTLCT::TRANSLATEPICTURE(std::string_view picture, std::string_view language) {
    if (auto it = TRANQ.find(languageCode(language)); it != TRANQ.end() && it->second.STRC)
        return it->second.STRC->TRANSLATEPICTURE(picture);
    return VXSTRPICCT::TRANSLATEPICTURE(picture);
}

std::string VXCTLCT::TRANSLATEFORMAT(std::string_view format, std::string_view language) {
    if (auto it = TRANQ.find(languageCode(language)); it != TRANQ.end() && it->second.STRC)
        return it->second.STRC->TRANSLATEFORMAT(format);
    return VXSTRCT::TRANSLATEFORMAT(format);
}

void VXCTLCT::TRANSLATEPROPERTY(std::string_view language, ui::Window& window, LONG control,
                                LONG property) {
    PROCLANG = languageCode(language);
    TRANSLATEPROPERTY(window, control, property);
}

void VXCTLCT::TRANSLATEPROPERTY(ui::Window& window, LONG control, LONG property) {
    // Outside an application frame only the body's controls are translated.
    if (window.property(0, ui::PROP_Type).integer() != ui::CREATE_Application &&
        (control < 1 || control > 2999))
        return;
    // The current text is both the source to translate and the base that setIfChanged compares
    // against, so an unchanged result writes nothing.
    const std::string value = window.property(control, property).text();
    switch (property) {
    case ui::PROP_Format:
        TRANSLATEFORMAT(window, control);
        return;
    case ui::PROP_From:
        // An override replaces the whole item list. Without one, only a non-blank list containing
        // a '|' is split, so a single item with no bar is left as it is.
        if (GETPROPERTY(control, property, 0)) {
            setIfChanged(window, control, property, value, CURRENTVALUE);
        } else if (!rtl::clipped(value).empty() && value.find('|') != std::string::npos) {
            // Item by item: a list's items are translated as the texts they are.
            std::string out;
            std::size_t at = 0;
            const std::string_view items = rtl::clipped(value);
            // Worked example: "Yes| |No" splits into "Yes", " " and "No". The blank item is copied
            // unchanged and the other two are translated, then the bars are put back. On the last
            // item, bar is npos, so substr takes the rest of the text.
            for (;;) {
                const std::size_t bar = items.find('|', at);
                const std::string_view item = items.substr(at, bar - at);
                out += rtl::clipped(item).empty() ? std::string(item) : TRANSLATESTRING(item);
                if (bar == std::string_view::npos) break;
                out += '|';
                at = bar + 1;
            }
            setIfChanged(window, control, property, value, out);
        }
        return;
    case ui::PROP_Xpos:
    case ui::PROP_Width:
        // Positions and widths come from the control file only.
        if (GETPROPERTY(control, property, 0)) {
            // The override is trimmed before it is set, so a padded control-file number such as "
            // 40 " is written as "40".
            const std::string number(rtl::trimmed(CURRENTVALUE));
            setIfChanged(window, control, property, value, number);
        }
        return;
    default:
        break;
    }
    const auto type = static_cast<LONG>(window.property(control, ui::PROP_Type).integer());
    // For entry, string, spin and combo controls the text is a picture, so it takes the picture
    // path instead of the plain-text path.
    if (property == ui::PROP_Text && showsPicture(type)) {
        // The control file's picture first; else the locale's, a string picture kept.
        if (pictureOverride(control, property, 0))
            return setIfChanged(window, control, property, value, CURRENTVALUE);
        // A string picture stays untranslated.
        std::string picture = entryPicture(value);
        if (isStringPicture(picture)) return;
        // Only the first two characters are uppercased, so "@s20" becomes "@S20" before it is
        // looked up.
        for (std::size_t i = 0; i < 2 && i < picture.size(); ++i)
            picture[i] = static_cast<char>(rtl::upperChar(static_cast<unsigned char>(picture[i])));
        return setIfChanged(window, control, property, value, TRANSLATESTRING(picture));
    }
    // Every other property goes through the three-argument TRANSLATESTRING: the control-file
    // override first, then the string engine.
    setIfChanged(window, control, property, value, TRANSLATESTRING(value, control, property));
}

void VXCTLCT::TRANSLATEFORMAT(std::string_view language, ui::Window& window, LONG control) {
    PROCLANG = languageCode(language);
    TRANSLATEFORMAT(window, control);
}

void VXCTLCT::TRANSLATEFORMAT(ui::Window& window, LONG control) {
    const std::string value = window.property(control, ui::PROP_Format).text();
    setIfChanged(window, control, ui::PROP_Format, value, translatedFormat(control, value));
}

// The whole-format override first; then each column's header, group header, picture and
// width from the control file by the column's field number, and the string engine's
// translation of the headers and pictures that have none.
std::string VXCTLCT::translatedFormat(LONG control, std::string_view original) {
    // The whole-format override replaces the clipped original before parsing. A format that does
    // not parse is handed whole to the base engine.
    std::string format(rtl::clipped(original));
    if (GETPROPERTY(control, ui::PROP_Format, 0)) format = CURRENTVALUE;
    const ui::ParsedListFormat parsed = ui::parseListFormat(format);
    if (!parsed) return VXSTRCT::TRANSLATEFORMAT(format);
    const auto& columns = parsed.format.columns;
    // groupDone lets a group's header be translated only once, at the group's first column. An
    // override is still applied at every column of the group.
    std::vector<bool> groupDone(parsed.format.groups.size(), false);
    // Columns are addressed by position from 1. When setListColumnProperty fails, format keeps its
    // previous text.
    auto set = [&](LONG property, std::size_t column, const std::string& text) {
        const ui::ListFormatText out =
            ui::setListColumnProperty(format, property, static_cast<int>(column + 1), text);
        if (out) format = out.text;
    };
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ui::ListColumn& c = columns[i];
        // Control-file lookups use the column's field number plus one, while set addresses the
        // column by its position plus one.
        const auto field = static_cast<LONG>(c.field + 1);
        if (GETPROPERTY(control, ui::PROPLIST_Header, field))
            set(ui::PROPLIST_Header, i, CURRENTVALUE);
        else if (c.hasHeader && !rtl::clipped(c.header).empty())
            set(ui::PROPLIST_Header, i, TRANSLATEHEADER(c.header));
        if (c.group) {
            const ui::ListGroup& g = parsed.format.groups[*c.group];
            if (GETPROPERTY(control, ui::PROPLIST_GroupHeader, field))
                set(ui::PROPLIST_GroupHeader, i, CURRENTVALUE);
            else if (!groupDone[*c.group] && g.hasHeader && !rtl::clipped(g.header).empty())
                set(ui::PROPLIST_GroupHeader, i, TRANSLATEHEADER(g.header));
            groupDone[*c.group] = true;
        }
        if (pictureOverride(control, ui::PROPLIST_Picture, field))
            set(ui::PROPLIST_Picture, i, CURRENTVALUE);
        else if (!c.picture.empty() && !isStringPicture(c.picture))
            set(ui::PROPLIST_Picture, i, TRANSLATEFMTPICTURE(c.picture));
        if (GETPROPERTY(control, ui::PROPLIST_Width, field))
            set(ui::PROPLIST_Width, i, CURRENTVALUE);
    }
    return format;
}

// An override found in the control file counts when there is no language entry, or when the
// entry's language differs from SOURCELANGUAGE. A non-null lang_ implies a non-null proc_, since
// TRANSLATE sets lang_ only after finding a procedure.
bool VXCTLCT::pictureOverride(LONG control, LONG property, LONG index) {
    if (!GETPROPERTY(control, property, index)) return false;
    if (!lang_ || languageCode(lang_->LANGUAGE) != languageCode(SOURCELANGUAGE)) return true;
    // Written when the window first opened (SAVEDEFAULTS), the default would otherwise keep
    // the locale's picture from every later opening.
    return std::none_of(proc_->DEFAULTQ.begin(), proc_->DEFAULTQ.end(), [&](const DefaultEntry& d) {
        // In the source language, an override that equals a default's recorded source for the same
        // control, property and index is ignored.
        return d.FEQ == control && d.PROPERTY == property && d.INDEX == index &&
               rtl::clipped(d.SOURCE) == rtl::clipped(CURRENTVALUE);
    });
}

} // namespace vx::engine
