/*
 * Ties an entry control (FEQ) to a look-up view, so typing completes the entry from the records.
 * Each keystroke reads the first record at or after the typed letters, then shows its look-up
 * field with the untyped rest selected. LUPAIRSCT copies the paired fields between form and
 * record. Up and Down step through records. kAltDownKey, a double click or a refused letter post
 * Accepted to BUTTONFEQ, whose handler runs CALLLOOKUP. LOCATOR, SPACES, ATEND, MIDWORD and
 * CURSORPOS carry the typing state among TAKEFIELDEVENT, TAKEKEY, TAKECHARACTER and SETSELECTS.
 * INIT must come before events, and KILL drops the pair list.
 */
#include "engine/lookup/lookup.h"

#include <algorithm>

#include "platform/rtl/error.h"
#include "platform/rtl/expression.h"
#include "platform/rtl/text.h"
#include "platform/ui/events.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtime.h"

namespace vx::engine {

namespace {

// Shared by every look-up. Until setLookupSound stores a function, sound() does nothing.
std::function<void(rtl::USHORT)>& soundHook() {
    static std::function<void(rtl::USHORT)> hook;
    return hook;
}

std::string upper(std::string_view s) {
    return rtl::UPPER(s);
}

// Clamps n to the length, so prefix("ab", 5) is "ab".
std::string prefix(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, std::min(n, s.size())));
}

} // namespace

void setLookupSound(std::function<void(rtl::USHORT)> sound) {
    soundHook() = std::move(sound);
}

void QZLOOKUPCT::INIT(abc::WindowManager& wm, Field screenField, Field lookupField,
                      data::View& view, abc::FileManager& manager, data::Key& key, SystemId ids,
                      std::optional<std::string_view> filter, std::optional<rtl::ULONG> flags,
                      rtl::LONG button, rtl::LONG entry) {
    WM = &wm;
    PC = std::make_unique<LUPAIRSCT>();
    PC->INIT();
    LOOKUPMGR = &manager;
    BUTTONFEQ = button;
    SCREENFIELD = std::move(screenField);
    LOOKUPFIELD = std::move(lookupField);
    FEQ = entry;
    LOOKUPVIEW = &view;
    LOOKUPKEY = &key;
    // System ids are used only when all three are given. The look-up id is then paired with the
    // form's id, and IDKEY serves fetchById.
    if (ids.lookupId && ids.formId && ids.key) {
        STUFFSYSID = 1;
        PC->ADDPAIR(ids.lookupId, ids.formId, 0);
        IDKEY = ids.key;
    } else {
        STUFFSYSID = 0;
    }
    // Without flags the entry is required, and SETFLAGS is not called, so FLAGS and INITIALIZED
    // keep their values.
    ISREQUIRED = 1;
    if (flags) {
        // Flags given: free entry when bit 1 is set (the flags' own SETFLAGS below).
        ISREQUIRED = (*flags & LOOKUP_FreeEntry) ? 0 : 1;
        SETFLAGS(*flags);
    }
    SETALERTS();
    if (filter) SETFILTER(*filter);
}

void QZLOOKUPCT::KILL() {
    if (PC) PC->KILL();
    PC.reset();
}

void QZLOOKUPCT::ADDDISPLAY(Field field, Field second, rtl::BYTE editOnly) {
    if (!PC) return;
    // LOOKUP_DisplayEditOnly makes every added display edit-only.
    if (FLAGS & LOOKUP_DisplayEditOnly) editOnly = 1;
    if (second)
        PC->ADDPAIR(std::move(field), std::move(second), editOnly);
    else
        PC->ADDITEM(std::move(field), editOnly);
}

void QZLOOKUPCT::SETFLAGS(rtl::ULONG flags) {
    INITIALIZED = 1;
    ISBEEP = 0;
    POPUPONERROR = 0;
    // The first sound bit set, tested from Sound0 up to Sound64, picks the beep.
    if (flags) {
        static constexpr std::pair<rtl::ULONG, rtl::USHORT> kSounds[] = {
            {LOOKUP_Sound0, 0},   {LOOKUP_Sound16, 16}, {LOOKUP_Sound32, 32},
            {LOOKUP_Sound48, 48}, {LOOKUP_Sound64, 64},
        };
        for (auto [bit, choice] : kSounds) {
            if (flags & bit) {
                ISBEEP = 1;
                BEEPCHOICE = choice;
                break;
            }
        }
        POPUPONERROR = (flags & LOOKUP_PopupOnError) ? 1 : 0;
    }
    FLAGS = flags;
}

void QZLOOKUPCT::SETFILTER(std::string_view filter) {
    LOOKUPFILTER = filter;
    // The filter goes to the view at once; SETFILE applies it again on each reopen.
    if (LOOKUPVIEW) LOOKUPVIEW->setFilter(filter);
}

void QZLOOKUPCT::SETALERTS() {
    if (!FEQ) return;
    // Scans alert slots 1 to 255. It stops where the key is already set; otherwise it writes the
    // key in the first empty slot. With every slot taken, nothing is added.
    auto addAlert = [this](int keyCode) {
        for (int slot = 1; slot <= 255; ++slot) {
            const rtl::Value v = ui::getProperty(FEQ, ui::PROP_Alrt, slot);
            if (v.integer() == keyCode) return;
            if (v.integer() == 0) {
                ui::setProperty(FEQ, ui::PROP_Alrt, keyCode, slot);
                return;
            }
        }
    };
    addAlert(kAltDownKey);
    // In button mode the entry is not immediate and the button is not skipped. Otherwise Up and
    // Down become alert keys, and Immediate is set so each keystroke reaches TAKEFIELDEVENT.
    if (buttonMode()) {
        ui::setProperty(FEQ, ui::PROP_Immediate, 0);
        if (BUTTONFEQ) ui::setProperty(BUTTONFEQ, ui::PROP_Skip, 0);
    } else {
        addAlert(ui::UpKey);
        addAlert(ui::DownKey);
        ui::setProperty(FEQ, ui::PROP_Immediate, 1);
    }
}

std::string QZLOOKUPCT::lookupValue() const {
    return LOOKUPFIELD ? LOOKUPFIELD->get().text() : std::string();
}

std::string QZLOOKUPCT::entryText() const {
    return ui::getProperty(FEQ, ui::PROP_ScreenText).text();
}

void QZLOOKUPCT::showValue(std::string_view value) {
    if (SCREENFIELD) SCREENFIELD->set(std::string(value));
    ui::CHANGE(FEQ, std::string(value));
}

void QZLOOKUPCT::sound() {
    if (ISBEEP && soundHook()) soundHook()(BEEPCHOICE);
}

void QZLOOKUPCT::SELECT(rtl::LONG control, rtl::LONG start, rtl::LONG end) {
    ui::SELECT(control, start, end);
}

void QZLOOKUPCT::TAKEEVENT() {
    const int event = ui::EVENT();
    const int field = ui::FIELD();
    if (event == ui::EVENT_OpenWindow) {
        OPEN();
    } else if (field && field == FEQ) {
        TAKEFIELDEVENT();
        // After each event on the entry or the button, RESET(0) only copies the entry's Hide and
        // Disable to the button.
        RESET(0);
    } else if (field && field == BUTTONFEQ) {
        TAKEBTNFIELDEVENT();
        RESET(0);
    } else if (HASFOCUS) {
        // The focus has left the entry: a changed text is accepted as if typed there.
        HASFOCUS = 0;
        const std::string now = entryText();
        if (rtl::clipped(now) != rtl::clipped(TENTRY)) {
            TENTRY = now;
            ui::POST(ui::EVENT_Accepted, FEQ);
        }
    }
}

void QZLOOKUPCT::TAKEBTNFIELDEVENT() {
    if (ui::EVENT() == ui::EVENT_Accepted) TAKEBTNACCEPTED();
}

void QZLOOKUPCT::TAKEFIELDEVENT() {
    const int event = ui::EVENT();
    if (event == ui::EVENT_Accepted) {
        TAKEACCEPTED();
    } else if (event == ui::EVENT_NewSelection || event == ui::EVENT_AlertKey) {
        if (buttonMode()) {
            // In button mode only an alert key acts: it opens the button's look-up.
            if (event == ui::EVENT_AlertKey && BUTTONFEQ) ui::POST(ui::EVENT_Accepted, BUTTONFEQ);
        } else {
            BEFORELOOKUP();
            ISERROR = 0;
            ui::UPDATE(FEQ);
            // MIDWORD is set when the caret lies within the text, its counted spaces and one more.
            // Example: text "abc", SPACES 0 and caret 2 give 2 < 4, so MIDWORD is 1 and SPACES
            // stays 0.
            LOCATOR = entryText();
            const auto caret =
                static_cast<rtl::LONG>(ui::getProperty(FEQ, ui::PROP_SelStart).integer());
            const auto length = static_cast<rtl::LONG>(rtl::clipped(LOCATOR).size());
            if (caret < length + SPACES + 1) {
                MIDWORD = 1;
                SPACES = std::max<rtl::LONG>(0, caret - 1 - length);
            } else {
                MIDWORD = 0;
            }
            // Keys that only move the caret answer 1 and leave the entry as it is.
            if (TAKEKEY() == 1) {
                ui::DISPLAY();
                return;
            }
            if (ISERROR) {
                TAKEENTRYERROR();
            } else {
                SETSELECTS();
                ASSIGNRECORD(0);
                // The caret stays where the typing left it, the completion selected.
                SETSELECTS();
            }
            AFTERLOOKUP();
            if ((FLAGS & LOOKUP_ResetAfterKey) && WM) WM->Reset(true);
        }
    } else if (event == ui::EVENT_Selected) {
        // On selection the text is kept in TENTRY, so TAKEEVENT can tell whether it changed when
        // the focus leaves.
        HASFOCUS = 1;
        TENTRY = entryText();
        ATEND = 0;
        FILEISSET = 0;
        SPACES = 0;
    }
    ui::DISPLAY();
}

rtl::BYTE QZLOOKUPCT::TAKEKEY() {
    const auto caret = static_cast<rtl::LONG>(ui::getProperty(FEQ, ui::PROP_SelStart).integer());
    const auto length = static_cast<rtl::LONG>(rtl::clipped(entryText()).size());
    // Answers 1 for keys that only move the caret, and 0 once the key has been fully handled.
    switch (ui::KEYCODE()) {
    case ui::MouseLeft:
        SPACES = 0;
        return 1;
    case ui::MouseLeft2:
        if (BUTTONFEQ) ui::POST(ui::EVENT_Accepted, BUTTONFEQ);
        return 0;
    case ui::HomeKey:
        ATEND = 0;
        SPACES = 0;
        return 1;
    case ui::LeftKey:
        ATEND = 0;
        if (SPACES > 0) --SPACES;
        return 1;
    case ui::UpKey:
        TAKEUPKEY();
        return 0;
    case ui::RightKey:
        // Example: text length 3 and SPACES 0 with the caret at 4 set ATEND to 1.
        ATEND = caret >= length + SPACES + 1 ? 1 : 0;
        return 1;
    case ui::EndKey:
        ATEND = 1;
        return 1;
    case ui::DownKey:
        TAKEDOWNKEY();
        return 0;
    case kAltDownKey:
        if (BUTTONFEQ) ui::POST(ui::EVENT_Accepted, BUTTONFEQ);
        return 0;
    default:
        TAKECHARACTER();
        return 0;
    }
}

// Positions the view at the first record at or after the clipped value. True means only that no
// error was raised, so callers compare prefixes themselves.
bool QZLOOKUPCT::readFrom(std::string_view value) {
    if (!LOOKUPVIEW || !LOOKUPFIELD) return false;
    if (!LOOKUPVIEW->isOpen()) SETFILE();
    LOOKUPFIELD->set(std::string(rtl::clipped(value)));
    LOOKUPVIEW->SETFromBuffer();
    LOOKUPVIEW->NEXT();
    return rtl::ERRORCODE() == 0;
}

void QZLOOKUPCT::TAKECHARACTER() {
    CURSORPOS = static_cast<rtl::LONG>(ui::getProperty(FEQ, ui::PROP_SelStart).integer());
    const bool inserting = this->inserting();
    // The caret is at the first position, so nothing is typed.
    if (CURSORPOS <= 1) {
        // Nothing before the caret: the look-up is empty.
        if (LOOKUPFIELD) LOOKUPFIELD->set(std::string());
        if (PC) PC->CLEARLEFT();
        if (PC) PC->CLEARRIGHT(inserting ? 1 : 0);
        showValue("");
        SELECT(FEQ, 1, 0);
        return;
    }
    const int key = ui::KEYCODE();
    if (key == ui::BSKey) {
        if (SPACES > 0) --SPACES;
        // Before the end the key took only the selected completion: the caret goes back over
        // the letter typed last as well.
        if (!ATEND) --CURSORPOS;
        if (CURSORPOS > 1) LOCATOR = prefix(LOCATOR, static_cast<std::size_t>(CURSORPOS - 1));
    } else if (key == ui::DeleteKey && MIDWORD) {
        LOCATOR = prefix(LOCATOR, static_cast<std::size_t>(CURSORPOS - 1));
    } else if (key == ui::SpaceKey) {
        ++SPACES;
        if (!ISREQUIRED) ISERROR = 1;
    }
    // Example: "Smi" typed with the caret at 4 gives typed 3 and wanted "SMI".
    const std::size_t typed = static_cast<std::size_t>(CURSORPOS - 1);
    const std::string wanted = upper(prefix(rtl::clipped(LOCATOR), typed));
    bool matched = false;
    // Nothing left typed (Backspace over the first letter): the record at what the entry held.
    if (readFrom(typed > 0 ? prefix(LOCATOR, typed) : LOCATOR)) {
        const std::string found = lookupValue();
        // Comparison ignores case and covers only the typed length; an empty wanted always
        // matches.
        matched = rtl::clipped(wanted).empty() || upper(prefix(found, typed)) == wanted;
    }
    std::string shown;
    if (matched) {
        shown = std::string(rtl::clipped(lookupValue()));
        if (PC) PC->ASSIGNLEFTTORIGHT(inserting ? 1 : 0);
    } else if (!ISREQUIRED) {
        // Free entry: the typed text stands.
        ISERROR = 1;
        shown = prefix(LOCATOR, typed);
        if (LOOKUPFIELD) LOOKUPFIELD->set(shown);
    } else {
        // Refused: the last typed character is taken back.
        sound();
        // The caret goes back one, and the shorter text is tried again. A record starting with it
        // is shown; otherwise the field holds that text.
        --CURSORPOS;
        shown = prefix(LOCATOR, static_cast<std::size_t>(std::max<rtl::LONG>(0, CURSORPOS - 1)));
        if (POPUPONERROR && BUTTONFEQ) ui::POST(ui::EVENT_Accepted, BUTTONFEQ);
        if (readFrom(shown) && !shown.empty() &&
            upper(prefix(lookupValue(), shown.size())) == upper(shown)) {
            shown = std::string(rtl::clipped(lookupValue()));
            if (PC) PC->ASSIGNLEFTTORIGHT(inserting ? 1 : 0);
        } else if (LOOKUPFIELD) {
            LOOKUPFIELD->set(shown);
        }
    }
    showValue(shown);
    // Puts the caret after the letters taken; TAKEFIELDEVENT's SETSELECTS then selects the
    // completion.
    SELECT(FEQ, CURSORPOS, CURSORPOS - 1);
}

// Selects from the caret, at least 1, to the end of the clipped text plus SPACES. Example: "Smith"
// with the caret at 4 selects 4 to 5, "th", and ATEND stays 0.
void QZLOOKUPCT::SETSELECTS() {
    const auto caret = static_cast<rtl::LONG>(ui::getProperty(FEQ, ui::PROP_SelStart).integer());
    const auto end = static_cast<rtl::LONG>(rtl::clipped(entryText()).size()) + SPACES;
    SELECT(FEQ, std::max<rtl::LONG>(1, caret), end);
    ATEND = caret >= end + 1 ? 1 : 0;
}

void QZLOOKUPCT::TAKEENTRYERROR() {
    // Free entry clears the look-up field only when a screen field exists.
    if (!ISREQUIRED && SCREENFIELD && LOOKUPFIELD) LOOKUPFIELD->set(std::string());
    if (PC) PC->CLEARRIGHT(inserting() ? 1 : 0);
    ui::DISPLAY();
}

// Mode 0 copies the current record to the pairs, the screen field and the entry. Any other mode
// clears them all.
void QZLOOKUPCT::ASSIGNRECORD(rtl::BYTE mode) {
    if (mode == 0) {
        if (PC) PC->ASSIGNLEFTTORIGHT(inserting() ? 1 : 0);
        if (SCREENFIELD) SCREENFIELD->set(lookupValue());
        if (FEQ) ui::CHANGE(FEQ, std::string(rtl::clipped(lookupValue())));
    } else {
        if (PC) {
            PC->CLEARLEFT();
            PC->CLEARRIGHT(inserting() ? 1 : 0);
        }
        if (LOOKUPFIELD) LOOKUPFIELD->set(std::string());
        if (SCREENFIELD) SCREENFIELD->set(std::string());
        if (FEQ) ui::CHANGE(FEQ, std::string());
    }
    ui::DISPLAY();
}

void QZLOOKUPCT::SETFILE() {
    if (!LOOKUPVIEW) return;
    LOOKUPVIEW->CLOSE();
    LOOKUPVIEW->setFilter(LOOKUPFILTER);
    LOOKUPVIEW->OPEN();
    FILEISSET = 1;
}

// Assumes LOOKUPFIELD and LOOKUPVIEW exist; TAKEDOWNKEY checks both before calling.
void QZLOOKUPCT::AFTERCURRENT() {
    // From the current value: the first record after it.
    const std::string value(rtl::clipped(lookupValue()));
    LOOKUPFIELD->set(value);
    LOOKUPVIEW->SETFromBuffer();
    LOOKUPVIEW->NEXT();
    // A record equal to the value is the current one: go one further.
    if (rtl::ERRORCODE() == 0 && !value.empty() && rtl::clipped(lookupValue()) == value)
        LOOKUPVIEW->NEXT();
}

void QZLOOKUPCT::BEFORECURRENT() {
    const std::string value(rtl::clipped(lookupValue()));
    LOOKUPFIELD->set(value);
    LOOKUPVIEW->SETFromBuffer();
    LOOKUPVIEW->PREVIOUS();
    if (rtl::ERRORCODE() == 0 && !value.empty() && rtl::clipped(lookupValue()) == value)
        LOOKUPVIEW->PREVIOUS();
}

// An empty value starts from the first record. An error, such as passing the end, clears the
// fields through ASSIGNRECORD(1).
void QZLOOKUPCT::TAKEDOWNKEY() {
    SPACES = 0;
    if (!LOOKUPVIEW || !LOOKUPFIELD) return;
    if (!LOOKUPVIEW->isOpen()) SETFILE();
    if (rtl::clipped(lookupValue()).empty()) {
        LOOKUPVIEW->SET();
        LOOKUPVIEW->NEXT();
    } else {
        AFTERCURRENT();
    }
    ASSIGNRECORD(rtl::ERRORCODE() ? 1 : 0);
    SELECT(FEQ, 1, 0);
}

// The mirror of TAKEDOWNKEY: an empty value starts from the last record.
void QZLOOKUPCT::TAKEUPKEY() {
    SPACES = 0;
    if (!LOOKUPVIEW || !LOOKUPFIELD) return;
    if (!LOOKUPVIEW->isOpen()) SETFILE();
    if (rtl::clipped(lookupValue()).empty()) {
        LOOKUPVIEW->SET();
        LOOKUPVIEW->PREVIOUS();
    } else {
        BEFORECURRENT();
    }
    ASSIGNRECORD(rtl::ERRORCODE() ? 1 : 0);
    SELECT(FEQ, 1, 0);
}

rtl::BYTE QZLOOKUPCT::TAKEACCEPTED() {
    const bool all = WM && WM->AcceptingAll();
    // Only in button mode, when not accepting all, and with entry required: an exact match,
    // ignoring case, takes the record. Any other text opens the button's look-up.
    if (buttonMode() && !all && ISREQUIRED) {
        ui::UPDATE(FEQ);
        const std::string typed(rtl::clipped(entryText()));
        if (!readFrom(typed) || upper(rtl::clipped(lookupValue())) != upper(typed)) {
            if (BUTTONFEQ) ui::POST(ui::EVENT_Accepted, BUTTONFEQ);
        } else {
            ASSIGNRECORD(0);
        }
    }
    if ((FLAGS & LOOKUP_ResetOnAccepted) && !all && WM) WM->Reset(true);
    return 0;
}

void QZLOOKUPCT::TAKEBTNACCEPTED() {
    // The position is saved so it can be restored when no choice is made.
    if (LOOKUPVIEW && LOOKUPVIEW->isOpen()) FILEPOSITION = LOOKUPVIEW->POSITION();
    if (!LOOKUPVIEW || !LOOKUPVIEW->isOpen()) SETFILE();
    // The look-up starts at the value already on the form.
    if (SCREENFIELD && LOOKUPFIELD) LOOKUPFIELD->set(SCREENFIELD->get());
    if (CALLLOOKUP() == 1) {
        // The select procedure left its choice in the look-up file's record buffer.
        ASSIGNRECORD(0);
        AFTERLOOKUP();
        FILEISSET = 0;
    } else if (FILEPOSITION) {
        LOOKUPVIEW->RESET(FILEPOSITION);
    }
    ui::SELECT(FEQ);
}

rtl::BYTE QZLOOKUPCT::CALLLOOKUP() {
    // Answers 0, so TAKEBTNACCEPTED restores the saved position.
    return 0;
}

bool QZLOOKUPCT::fetchById() {
    // True only when both key and manager exist and Fetch answers Benign.
    if (!IDKEY || !LOOKUPMGR) return false;
    return LOOKUPMGR->Fetch(*IDKEY) == abc::Benign;
}

// Answers 1 for no filter or a result of "1", 0 for "0", and -1 for an error or any other text
// such as "2".
int QZLOOKUPCT::evaluateFilter() const {
    if (rtl::clipped(LOOKUPFILTER).empty()) return 1;
    const rtl::Value v = rtl::EVALUATE(LOOKUPFILTER);
    if (rtl::ERRORCODE()) return -1;
    const std::string text(rtl::clipped(v.text()));
    return text == "1" ? 1 : text == "0" ? 0 : -1;
}

void QZLOOKUPCT::OPEN() {
    if (inserting()) return PRIMERECORD();
    if (PC) PC->ASSIGNRIGHTTOLEFT();
    if (!STUFFSYSID) {
        const std::string shown(
            rtl::clipped(SCREENFIELD ? SCREENFIELD->get().text() : entryText()));
        // Only a non-empty exact match takes the record. Otherwise the shown text stays in the
        // look-up field.
        if (readFrom(shown) && rtl::clipped(lookupValue()) == shown && !shown.empty())
            ASSIGNRECORD(0);
        else if (LOOKUPFIELD)
            LOOKUPFIELD->set(shown);
        return;
    }
    // With system ids the record is fetched by id and kept only when the filter gives 1.
    if (!fetchById()) return ASSIGNRECORD(1);
    ASSIGNRECORD(evaluateFilter() == 1 ? 0 : 1);
}

// With LOOKUP_EmptyOnInsert the fields start empty. Without system ids only the pairs are copied.
void QZLOOKUPCT::PRIMERECORD() {
    if (FLAGS & LOOKUP_EmptyOnInsert) return ASSIGNRECORD(1);
    if (PC) PC->ASSIGNRIGHTTOLEFT();
    if (STUFFSYSID) ASSIGNRECORD(fetchById() ? 0 : 1);
}

void QZLOOKUPCT::RESET(rtl::BYTE force) {
    if (BUTTONFEQ && FEQ) {
        ui::setProperty(BUTTONFEQ, ui::PROP_Hide, ui::getProperty(FEQ, ui::PROP_Hide));
        ui::setProperty(BUTTONFEQ, ui::PROP_Disable, ui::getProperty(FEQ, ui::PROP_Disable));
    }
    // Only a forced reset with system ids fetches the record again.
    if (!force || !STUFFSYSID) return;
    if (PC) PC->ASSIGNRIGHTTOLEFT();
    if (!fetchById()) return ASSIGNRECORD(1);
    const int passes = evaluateFilter();
    if (passes == 1)
        ASSIGNRECORD(0);
    else if (passes == 0)
        ASSIGNRECORD(1);
    // An expression error leaves the fields as they are.
}

} // namespace vx::engine
