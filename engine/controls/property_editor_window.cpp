// VXCTLEDITCT's windows: the editor with its choices, in-place editing and the save and exit
// flow; the filter window; the progress window of the dictionary synchronisation.
#include <algorithm>
#include <optional>

#include "engine/controls/property_editor.h"
#include "platform/abc/error_class.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/system.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"

namespace vx::engine {

namespace {

// The module and window names under which registerWindows registers the three windows; the same
// pair is passed to loadWindow to open each one.
constexpr std::string_view kModule = "vxctl";
constexpr std::string_view kEditWindow = "EDITWINDOW";
constexpr std::string_view kFilterWindow = "FILTERWINDOW";
constexpr std::string_view kProgressWindow = "PROGRESSWINDOW";
// The list's fourth column, Replacement Value. Edits are placed in it through PROP_Edit, and a
// double click or Enter starts an edit only when this column is the one clicked.
constexpr int kValueColumn = 4;

// One choice of the Display option. Its value is compared with a row's ICON in passes, and 0 turns
// that test off, so "All" keeps every row.
struct Kind {
    int value;
    const char* tip;
    const char* label; // short: twelve choices share the toolbar
};
constexpr Kind kKinds[] = {
    {0, "All items", "All"},         {1, "Strings", "Str"},
    {2, "Menu text", "Menu"},        {3, "Menu items", "Item"},
    {4, "Messages", "Msg"},          {5, "Prompts", "Text"},
    {6, "Tool tips", "Tip"},         {7, "Window titles", "Title"},
    {8, "List box headers", "List"}, {9, "Help context strings", "Help"},
    {11, "Picture", "Pic"},          {12, "Location", "At"},
};
// The list's icon list, installed at positions 1 to 12 when the editor opens; a row's icon number
// picks its picture from here.
constexpr const char* kRowIcons[] = {"~STR.ICO",      "~MENU.ICO",  "~MENUITEM.ICO", "~MESSAGE.ICO",
                                     "~TEXT.ICO",     "~TIP.ICO",   "~WINTITLE.ICO", "~LBOXFMT.ICO",
                                     "~HELPITEM.ICO", "~QUEST.ICO", "~PIC.ICO",      "~AT.ICO"};

// Registers all three windows in one call. Finding the edit window already registered under
// kModule is taken to mean the rest are there too. EDITPROPS, GETFILTER and SYNCDICTFILE each call
// this before loading a window.
void registerWindows() {
    if (ui::findResource(kModule, kEditWindow)) return;
    using namespace ui;
    std::vector<ControlSpec> kinds;
    for (const Kind& k : kKinds)
        // No icon files come with the library: the choices show short names.
        kinds.push_back(radio(k.label).value(k.value).tip(k.tip));
    // Controls named with "?" are found again by w.feq after loading. The hidden entry and spin
    // are moved into the list's value cell while an edit is open. Their Enter, Up and Down alerts,
    // and the list's double click and Enter, come back as AlertKey events to the loop in
    // EDITPROPS.
    registerResources(
        kModule,
        {window(std::string(kEditWindow), "Edit Control Properties")
             .at(0, 0, 396, 227)
             .center()
             .status({60, 260, -1})
             .toolbar(
                 {option("&Display", std::move(kinds)).equate("?Display"),
                  button("Dictionary...")
                      .equate("?SelectDict")
                      .tip("Select a dictionary file other than the default dictionary|"
                           "for lookups and syncronization."),
                  button("Filter off")
                      .equate("?Filter")
                      .tip("List records containing only a seleted string."),
                  option("", {radio("All").value(0).tip("Show all replacement values."),
                              radio("None").value(1).tip("Show items with no repalcement values."),
                              radio("Changed").value(2).tip(
                                  "Show items with changed replacement values.")})
                      .equate("?Replacement")})
             .controls({
                 list("[87L(2)|_J~Name~@s40@75L(2)|_~Property~@s20@23L(2)|_~Index~@n2b@"
                      "320L(2)|_*~Replacement Value~@s240@]")
                     .equate("?List")
                     .at(4, 4, 388, 190)
                     .alrt(MouseLeft2)
                     .alrt(EnterKey),
                 button("Dictionary &Lookup")
                     .equate("?Lookup")
                     .icon("Find.ico")
                     .tip("Lookup item from current dictionary")
                     .at(4, 200, 76, 14),
                 button("S&yncronize Dictionary")
                     .equate("?Sync")
                     .icon("process.ico")
                     .tip("Syncronizes the translations with the current dictionary.|"
                          "This does a dictionary lookup for all entries.||"
                          "If a lookup is not found and there is a translation,|"
                          "the translation will be saved in the dicitonary.")
                     .at(84, 200, 86, 14),
                 button("&Save Defaults")
                     .equate("?SaveDefaults")
                     .tip("Save source code default values to the translation file.|"
                          "This does not save them the the dictionary file.")
                     .at(174, 200, 66, 14),
                 button("&Save Changes")
                     .equate("?SaveChanges")
                     .tip("Apply changes to the current window and save changes to the|"
                          "translation file.")
                     .at(244, 200, 66, 14),
                 button("E&xit")
                     .equate("?Exit")
                     .icon("exit.ico")
                     .tip("Exit edit window")
                     .at(342, 200, 50, 14),
                 entry("@s255")
                     .equate("?EditText")
                     .at(4, 4, 60, 10)
                     .hide()
                     .alrt(EnterKey)
                     .alrt(UpKey)
                     .alrt(DownKey),
                 spin("@n_7~ DU~")
                     .equate("?EditSpin")
                     .at(4, 4, 60, 10)
                     .hide()
                     .alrt(EnterKey)
                     .alrt(UpKey)
                     .alrt(DownKey),
             }),
         window(std::string(kFilterWindow), "Filter")
             .at(0, 0, 307, 51)
             .center()
             .modal()
             .controls({prompt("&Filter:").at(4, 8, 30, 10),
                        entry("@s600").equate("?Filter").at(40, 8, 262, 10),
                        button("&OK").equate("?OK").icon("ok.ico").at(196, 30, 50, 14).isDefault(),
                        button("E&xit").equate("?Exit").icon("exit.ico").at(252, 30, 50, 14)}),
         window(std::string(kProgressWindow), "Progress")
             .at(0, 0, 260, 35)
             .center()
             .modal()
             .controls({progress().equate("?Progress").at(8, 14, 244, 8),
                        string("Processing, please wait...").at(8, 2, 244, 10),
                        string("0%").at(8, 24, 20, 10), string("100%").at(232, 24, 20, 10),
                        string("Percent Complete").at(100, 24, 80, 10)})});
}

} // namespace

// One editor's state, one per EDITPROPS call, living on that call's stack and reached through
// sessions_ by thread. full holds every row of the edited window, while EDITQ shows only the rows
// the display, replacement and text filters let through. display, replacement, text and number are
// bound to their controls. result is what EDITPROPS returns, and 1 makes a close save. The
// capitalised fields hold the editor members while another thread's session is active.
struct VXCTLEDITCT::Session {
    ui::Window* edited = nullptr;
    std::string procedure; // the edited window's procedure and language
    std::string language;
    ULONG user = 0;
    ui::Window window;
    RowQueue full;
    int display = 0;
    int replacement = 0;
    // The row's replacement as it was when its edit began, compared with the accepted value to
    // tell whether anything changed.
    std::string saved;
    rtl::String<255> text;
    std::int32_t number = 0;
    std::int32_t low = 0; // the spin's lower bound
    // What EDITPROPS returns. 1 makes mayClose save the changes; 0 closes without saving.
    BYTE result = 0;
    bool discard = false; // the user chose to close without saving
    int editing = 0;      // the edit control in use, 0 none
    // The 1-based position in EDITQ of the row in edit.
    std::size_t editRow = 0;
    // A value taken while its edit stays open (the display accepts an entry before the key
    // or click that follows): the row as it was, to restore when the user chose another row.
    std::optional<Row> takenFrom;
    // CHANGED as it was before a taken value, put back together with takenFrom.
    BYTE changedBefore = 0;
    // The editor's fields while another thread's editor holds them.
    std::unique_ptr<RowQueue> EDITQ;
    BYTE CHANGED = 0;
    BYTE DICTOPEN = 0;
    BYTE FILTERON = 0;
    std::string FILTER;
    LONG LISTFEQ = 0;
    const VXCTLCT::DefaultEntry* currentSource = nullptr;
    // Field equates of the edit window's controls, looked up once in EDITPROPS.
    int list = 0, display_ = 0, replacementOption = 0, lookup = 0, sync = 0, saveDefaults = 0,
        saveChanges = 0, exit = 0, selectDict = 0, filter = 0, editText = 0, editSpin = 0;
};

namespace {

// The key both row queues are kept in: name, then index, then property. A GET by this order finds
// a row across the two queues, and each ADD keeps them sorted alike.
const VXCTLEDITCT::RowQueue::Order& rowOrder() {
    static const VXCTLEDITCT::RowQueue::Order order{rtl::ascending(&VXCTLEDITCT::Row::EQUATENAME),
                                                    rtl::ascending(&VXCTLEDITCT::Row::INDEX),
                                                    rtl::ascending(&VXCTLEDITCT::Row::PROPERTY)};
    return order;
}

// The text filter looks at what a row says: its name, property name and value.
bool matchesFilter(const VXCTLEDITCT::Row& row, const std::string& filter) {
    // The row's name, property name and value are joined and uppercased. passes uppercases and
    // clips the filter before calling this, so the test is a case-insensitive substring search.
    const std::string image =
        rtl::UPPER(row.EQUATENAME.str() + row.PROPERTYNAME.str() + row.REPLACEMENT.str());
    return image.find(filter) != std::string::npos;
}

} // namespace

// For a thread with an open editor, looks up the procedure that session recorded at open, so
// another window taken up meanwhile cannot redirect the lookup. Threads without a session get the
// translator's current procedure. Returns null when there is no translator.
VXCTLCT::ProcEntry* VXCTLEDITCT::editedProc() const {
    if (!CTLC) return nullptr;
    auto it = sessions_.find(ui::THREAD());
    if (it == sessions_.end()) return CTLC->currentProc();
    return CTLC->procedureEntry(it->second->procedure);
}

// Works like editedProc, then finds the session's language within that procedure. It gives null if
// the procedure is no longer registered.
VXCTLCT::LangEntry* VXCTLEDITCT::editedLang() const {
    if (!CTLC) return nullptr;
    auto it = sessions_.find(ui::THREAD());
    if (it == sessions_.end()) return CTLC->currentLang();
    VXCTLCT::ProcEntry* proc = CTLC->procedureEntry(it->second->procedure);
    return proc ? CTLC->languageEntry(*proc, it->second->language) : nullptr;
}

// Moves the queue's ownership into the session and copies the scalar members. The member EDITQ is
// empty afterwards until unpark or EDITPROPS refills it.
void VXCTLEDITCT::park(Session& s) {
    s.EDITQ = std::move(EDITQ);
    s.CHANGED = CHANGED;
    s.DICTOPEN = DICTOPEN;
    s.FILTERON = FILTERON;
    s.FILTER = FILTER;
    s.LISTFEQ = LISTFEQ;
    s.currentSource = currentSource_;
}

void VXCTLEDITCT::unpark(Session& s) {
    EDITQ = std::move(s.EDITQ);
    CHANGED = s.CHANGED;
    DICTOPEN = s.DICTOPEN;
    FILTERON = s.FILTERON;
    FILTER = s.FILTER;
    LISTFEQ = s.LISTFEQ;
    currentSource_ = s.currentSource;
}

// Makes the members hold this thread's editor state, parking whatever session held them. It does
// nothing for a thread without a session or whose session is already active. It is called after
// every call that can let another thread run: ACCEPT, MESSAGE, dialogs and YIELD.
void VXCTLEDITCT::claim() {
    auto it = sessions_.find(ui::THREAD());
    if (it == sessions_.end() || it->second == session_) return;
    if (session_) park(*session_);
    unpark(*it->second);
    session_ = it->second;
}

// Three tests, checked in order. The kind test applies when display is not 0; for example display
// 4 keeps only rows whose ICON is 4. The text filter applies when on. Then replacement 1 keeps
// rows whose value is the no-replacement marker, 2 keeps changed rows, and 0 keeps all.
bool VXCTLEDITCT::passes(const Session& s, const Row& row) const {
    if (s.display != 0 && s.display != row.ICON) return false;
    if (FILTERON == 1 && !matchesFilter(row, rtl::UPPER(rtl::clipped(FILTER)))) return false;
    if (s.replacement == 1) return row.REPLACEMENT.clip() == kNoReplacement;
    if (s.replacement == 2) return row.CHANGED == 1;
    return true;
}

// The full list takes the rows of EDITQ (the user's changes).
void VXCTLEDITCT::syncFull(Session& s) {
    // A keyed GET that finds the row overwrites the buffer with the stored copy, so EDITQ's row is
    // copied in again before the PUT. ERRORCODE 0 means found, so the row is updated; otherwise it
    // is added in key order.
    for (std::size_t i = 1; i <= EDITQ->RECORDS(); ++i) {
        EDITQ->GET(i);
        s.full.buffer = EDITQ->buffer;
        s.full.GET(rowOrder());
        s.full.buffer = EDITQ->buffer;
        if (rtl::ERRORCODE() == 0)
            s.full.PUT();
        else
            s.full.ADD(rowOrder());
    }
}

// The edits are merged into the full list before EDITQ is freed; without this, changes to rows
// would be lost. EDITQ is then refilled only with the full list's rows that pass the current
// filters, each formatted for display.
void VXCTLEDITCT::rebuild(Session& s) {
    syncFull(s);
    EDITQ->FREE();
    for (std::size_t i = 1; i <= s.full.RECORDS(); ++i) {
        s.full.GET(i);
        if (!passes(s, s.full.buffer)) continue;
        EDITQ->buffer = s.full.buffer;
        FORMATLIST();
        EDITQ->ADD(rowOrder());
    }
    s.window.DISPLAY(s.list);
}

// Save Changes is enabled only when CHANGED is 1; Lookup and Synchronize only while a dictionary
// is open. Status zone 3 shows how many rows are listed.
void VXCTLEDITCT::refreshButtons(Session& s) {
    ui::Window& w = s.window;
    CHANGED == 1 ? w.ENABLE(s.saveChanges) : w.DISABLE(s.saveChanges);
    DICTOPEN == 1 ? w.ENABLE(s.lookup) : w.DISABLE(s.lookup);
    DICTOPEN == 1 ? w.ENABLE(s.sync) : w.DISABLE(s.sync);
    // The names of the filter's two icons, which no icon file comes with: its state.
    w.setProperty(s.filter, ui::PROP_Text, FILTERON == 1 ? "Filter on" : "Filter off");
    w.setProperty(0, ui::PROP_StatusText, static_cast<double>(EDITQ->RECORDS()), 3);
}

// A selection outside 1 to RECORDS leaves currentSource_ null and shows kNoSource. Selecting a row
// also ends any edit that is open.
void VXCTLEDITCT::showSource(Session& s) {
    const auto row = s.window.property(s.list, ui::PROP_Selected).integer();
    currentSource_ = nullptr;
    if (row >= 1 && static_cast<std::size_t>(row) <= EDITQ->RECORDS()) {
        EDITQ->GET(static_cast<std::size_t>(row));
        currentSource_ = sourceOf(EDITQ->buffer);
    }
    const std::string source = currentSource_ && !rtl::clipped(currentSource_->SOURCE).empty()
                                   ? currentSource_->SOURCE
                                   : std::string(kNoSource);
    s.window.setProperty(0, ui::PROP_StatusText, source, 2);
    endEdit(s);
}

// Position, width and list-column width properties are edited with the spin, everything else with
// the text entry. Example: replacement "150" and source "120" give a spin at 150 with lower bound
// 120. A replacement that reads as 0 starts the spin at the source value.
void VXCTLEDITCT::beginEdit(Session& s) {
    const auto row = s.window.property(s.list, ui::PROP_Selected).integer();
    if (row < 1 || static_cast<std::size_t>(row) > EDITQ->RECORDS()) return;
    EDITQ->GET(static_cast<std::size_t>(row));
    currentSource_ = sourceOf(EDITQ->buffer);
    const Row& r = EDITQ->buffer;
    s.editRow = static_cast<std::size_t>(row);
    s.saved = r.REPLACEMENT.str();
    const bool location = r.PROPERTY == ui::PROP_Xpos || r.PROPERTY == ui::PROP_Width ||
                          r.PROPERTY == ui::PROPLIST_Width;
    ui::Window& w = s.window;
    // Detaches any control from the value column before the chosen edit control is placed there.
    w.setProperty(s.list, ui::PROP_Edit, 0, kValueColumn);
    if (location) {
        s.number = static_cast<std::int32_t>(rtl::Value(r.REPLACEMENT.str()).number());
        const auto source =
            currentSource_ ? static_cast<std::int32_t>(rtl::Value(currentSource_->SOURCE).number())
                           : 0;
        if (s.number == 0) s.number = source;
        s.low = source;
        w.setProperty(s.editSpin, ui::PROP_RangeLow, source);
        s.editing = s.editSpin;
    } else {
        // The no-replacement marker is shown as an empty entry rather than as its own text.
        s.text = r.REPLACEMENT.clip() == kNoReplacement ? std::string() : r.REPLACEMENT.str();
        s.editing = s.editText;
    }
    w.UNHIDE(s.editing);
    w.setProperty(s.list, ui::PROP_Edit, s.editing, kValueColumn);
    w.DISPLAY(s.editing);
    w.setProperty(s.editing, ui::PROP_Touched, 1);
    w.SELECT(s.editing);
}

// Takes the value of the open edit into its row. With end false the edit stays open: the row
// before the change and CHANGED are kept so the main loop can put them back. toList decides
// whether the list gets the focus when the edit ends.
void VXCTLEDITCT::acceptEdit(Session& s, bool toList, bool end) {
    if (!s.editing) return;
    ui::Window& w = s.window;
    w.UPDATE(s.editing);
    // The row in edit, whatever row an event between fetched.
    EDITQ->GET(s.editRow);
    Row& r = EDITQ->buffer;
    if (!end) {
        s.takenFrom = r;
        s.changedBefore = CHANGED;
    }
    const bool location = s.editing == s.editSpin;
    // The spin holds its lower bound, whatever was typed into it.
    if (location && s.number < s.low) s.number = s.low;
    std::string value = location ? std::to_string(s.number) : std::string(s.text.clip());
    // A cleared value, or "0", leaves the row without a value.
    if (rtl::clipped(value).empty() || rtl::trimmed(value) == "0")
        value = std::string(kNoReplacement);
    // Only a value that differs from the one saved at the start marks the row and the editor as
    // changed. Typing the old value back later does not clear either mark.
    if (value != rtl::clipped(s.saved)) {
        r.REPLACEMENT = value;
        r.CHANGED = 1;
        CHANGED = 1;
    }
    // The row's display text is refreshed before it is written back, so the list shows the new
    // value.
    FORMATLIST();
    EDITQ->PUT();
    if (end) endEdit(s, toList);
    refreshButtons(s);
    w.DISPLAY(s.list);
}

// The bound variables are cleared and both controls redrawn even when no edit is open, so the next
// edit never shows a stale value.
void VXCTLEDITCT::endEdit(Session& s, bool toList) {
    ui::Window& w = s.window;
    w.setProperty(s.list, ui::PROP_Edit, 0, kValueColumn);
    s.text = "";
    s.number = 0;
    w.DISPLAY(s.editText);
    w.DISPLAY(s.editSpin);
    if (!s.editing) return;
    w.HIDE(s.editing);
    s.editing = 0;
    // Back to the list (only after an edit: selecting the list ends any edit again).
    if (toList) w.SELECT(s.list);
}

// Writes every changed row of the full list to the control file for this session's language,
// procedure and user. It also updates the language's cached PROPQ and retranslates the edited
// window. A failure shows a message, keeps the failing row and any later rows marked changed, and
// returns false.
bool VXCTLEDITCT::save(Session& s) {
    // Display is set to "All" so the rebuild lists every kind.
    s.display = 0;
    rebuild(s); // the full list now holds every change, also those the choices hide
    // MESSAGE can let another thread run, so the state is claimed back before returning.
    auto failed = [this](const std::string& why) {
        rtl::MESSAGE(CTLC->TRANSLATESTRING("The changes could not be saved.") + "||" + why,
                     CTLC->TRANSLATESTRING("Replacements Not Saved"), rtl::ICON_EXCLAMATION,
                     std::to_string(rtl::BUTTON_OK));
        claim();
        return false;
    };
    // The entries of the window edited, of this thread, not whatever the translator holds
    // as current after other windows opened or closed.
    VXCTLCT::ProcEntry* proc = editedProc();
    VXCTLCT::LangEntry* lang = editedLang();
    if (!proc || !lang) return failed(CTLC->TRANSLATESTRING("The window is no longer registered."));
    if (CTLC->openControlFile() != 0) return failed(rtl::ERROR());
    data::File& file = CTLC->controlFile();
    for (std::size_t i = 1; i <= s.full.RECORDS(); ++i) {
        s.full.GET(i);
        Row& row = s.full.buffer;
        if (row.CHANGED != 1) continue;
        // The marker is the list's; the file holds a blank value.
        const std::string value =
            row.REPLACEMENT.clip() == kNoReplacement ? std::string() : row.REPLACEMENT.str();
        VXCTLCT::ControlRecord key{
            s.language,   proc->PROCNAME, row.EQUATENAME.str(), "", static_cast<LONG>(s.user),
            row.PROPERTY, row.INDEX};
        // The key fields are written into the cleared record and the record is fetched by key. A
        // missing record is added with the value; an existing one is rewritten only if its value
        // differs.
        file.CLEAR();
        CTLC->writeControlRecord(key);
        data::GET(file, CTLC->controlKey());
        if (rtl::ERRORCODE() != 0) {
            key.replacement = value;
            file.CLEAR();
            CTLC->writeControlRecord(key);
            data::ADD(file);
        } else if (CTLC->readControlRecord().replacement != rtl::clipped(value)) {
            key.replacement = value;
            CTLC->writeControlRecord(key);
            data::PUT(file);
        }
        // When the stored value already matches, nothing is written, and the error code is still
        // the successful GET's 0.
        if (rtl::ERRORCODE() != 0) {
            const std::string why = rtl::ERROR();
            rebuild(s); // the rows written are no longer marked changed
            return failed(why);
        }
        row.CHANGED = 0;
        s.full.PUT();
        // The editor's rows too: they are the full list's, filtered.
        EDITQ->buffer = s.full.buffer;
        // A row the filters hide is not in EDITQ; the keyed GET fails, and there is nothing to
        // update.
        EDITQ->GET(rowOrder());
        if (rtl::ERRORCODE() == 0) {
            EDITQ->buffer.CHANGED = 0;
            FORMATLIST();
            EDITQ->PUT();
        }
        // The cache keys on the uppercased name, and a cleared value is cached as blank.
        lang->PROPQ[{rtl::UPPER(row.EQUATENAME.clip()), row.PROPERTY, row.INDEX}] =
            std::string(rtl::clipped(value));
    }
    // The window starts again from its source values, so a cleared value shows the string
    // engine's text and every new value shows at once.
    ui::Window& edited = *s.edited;
    for (const auto& d : proc->DEFAULTQ) {
        // Only entries with index 0 are reset. An entry with FEQ 0 always passes the control test,
        // while one whose control the window lacks is skipped.
        if (d.INDEX != 0 || (d.FEQ != 0 && !edited.exists(d.FEQ))) continue;
        edited.setProperty(d.FEQ, d.PROPERTY, d.SOURCE);
    }
    // Translated as the procedure edited: the error object names the procedure that ran
    // last, which may be another window's.
    const std::string previous =
        CTLC->ERRORC ? CTLC->ERRORC->SetProcedureName(s.procedure) : std::string();
    CTLC->TRANSLATE(s.language, edited);
    if (CTLC->ERRORC) CTLC->ERRORC->SetProcedureName(previous);
    return true;
}

// Cases in order. With result already 1 (Save Changes), no question is asked. With changes not yet
// discarded, Yes sets result to 1 and saves, No marks them discarded, and Cancel keeps the window
// open. If the save fails, result returns to 0 and the window stays open, so the next close asks
// again.
bool VXCTLEDITCT::mayClose(Session& s) {
    if (s.result != 1 && CHANGED == 1 && !s.discard) {
        const int answer = rtl::MESSAGE(
            "Would you like to save changes made?", "Replacements Changed!", rtl::ICON_APPLICATION,
            std::to_string(rtl::BUTTON_YES + rtl::BUTTON_NO + rtl::BUTTON_CANCEL), rtl::BUTTON_NO);
        claim();
        if (answer == rtl::BUTTON_YES)
            s.result = CHANGED;
        else if (answer == rtl::BUTTON_NO)
            s.discard = true;
        else
            return false;
    }
    if (s.result == 1 && !save(s)) {
        s.result = 0;
        return false;
    }
    return true;
}

// Returns 0 at once when there is no translator, or when this thread already has an editor open.
// Otherwise it returns result: 1 after a save, 0 otherwise.
BYTE VXCTLEDITCT::EDITPROPS(ui::Window& window, std::string_view language, ULONG user, ULONG) {
    if (!CTLC || sessions_.count(ui::THREAD())) return 0;
    registerWindows();
    Session s;
    s.edited = &window;
    s.user = user;
    // Another thread's editor keeps its state; this one starts afresh.
    if (session_) park(*session_);
    // After a park the member is empty, so a new queue is made. Otherwise the queue the last
    // editor emptied at its close is used again.
    if (!EDITQ) EDITQ = std::make_unique<RowQueue>();
    DICTOPEN = 0;
    FILTER.clear();
    FILTERON = 0;
    currentSource_ = nullptr;
    session_ = &s;
    sessions_[ui::THREAD()] = &s;
    // Resetting the procedure sets PROCNAME and PROCLANG, which are captured at once for this
    // session before another window can change them.
    CTLC->RESETPROCEDURE("", languageCode(language));
    s.procedure = CTLC->PROCNAME;
    s.language = CTLC->PROCLANG;
    CHANGED = 0;
    // fillRows fills EDITQ, and syncFull then copies those rows into the still-empty full list.
    fillRows(window);
    syncFull(s);
    openDictionary();

    s.window = ui::loadWindow(kModule, kEditWindow);
    ui::Window& w = s.window;
    s.list = w.feq("?List");
    s.display_ = w.feq("?Display");
    s.replacementOption = w.feq("?Replacement");
    s.lookup = w.feq("?Lookup");
    s.sync = w.feq("?Sync");
    s.saveDefaults = w.feq("?SaveDefaults");
    s.saveChanges = w.feq("?SaveChanges");
    s.exit = w.feq("?Exit");
    s.selectDict = w.feq("?SelectDict");
    s.filter = w.feq("?Filter");
    s.editText = w.feq("?EditText");
    s.editSpin = w.feq("?EditSpin");
    LISTFEQ = s.list;
    // The list shows the queue object itself. Parking moves only the owning pointer, so the list
    // keeps showing the same queue across thread switches.
    w.FROM(s.list, EDITQ.get());
    w.USE(s.display_, ui::USE(s.display));
    w.USE(s.replacementOption, ui::USE(s.replacement));
    w.USE(s.editText, ui::USE(s.text));
    w.USE(s.editSpin, ui::USE(s.number));
    w.OPEN("VXCTLEDITCT");
    for (int i = 0; i < 12; ++i) w.setProperty(s.list, ui::PROP_IconList, kRowIcons[i], i + 1);
    // Status zones: 1 the language code, 2 the selected row's source, 3 the row count.
    w.setProperty(0, ui::PROP_StatusText, languageCode(language), 1);
    refreshButtons(s);
    // Selecting the first row gives showSource a row to describe.
    if (EDITQ->RECORDS() > 0) w.setProperty(s.list, ui::PROP_Selected, 1);
    w.SELECT(s.list);
    showSource(s);

    while (ui::ACCEPT()) {
        claim();
        const int event = ui::EVENT();
        const int field = ui::FIELD();
        // A value taken while its edit stayed open is given back when the next thing the user
        // did was to choose another row.
        if (s.takenFrom) {
            const auto selected = w.property(s.list, ui::PROP_Selected).integer();
            if (field == s.list && selected != static_cast<long long>(s.editRow)) {
                EDITQ->GET(s.editRow);
                EDITQ->buffer = *s.takenFrom;
                EDITQ->PUT();
                CHANGED = s.changedBefore;
                refreshButtons(s);
            }
            if (field != s.editText && field != s.editSpin) s.takenFrom.reset();
        }
        if (event == ui::EVENT_CloseWindow) {
            // Escape and the window's close button are the editor's exit too.
            if (!mayClose(s)) ui::CYCLE();
            continue;
        }
        if (field == s.list) {
            if (event == ui::EVENT_Accepted || event == ui::EVENT_NewSelection ||
                event == ui::EVENT_Selected)
                showSource(s);
            else if (event == ui::EVENT_AlertKey &&
                     (ui::KEYCODE() == ui::MouseLeft2 || ui::KEYCODE() == ui::EnterKey) &&
                     w.property(s.list, ui::PROP_Column).integer() == kValueColumn)
                beginEdit(s);
            continue;
        }
        // Events reach these branches only from the edit control actually in use.
        if (field != 0 && (field == s.editText || field == s.editSpin) && s.editing == field) {
            const auto selected = w.property(s.list, ui::PROP_Selected).integer();
            // Enter accepts the value and closes the edit; the copy is dropped, so the value
            // stays.
            if (event == ui::EVENT_AlertKey && ui::KEYCODE() == ui::EnterKey) {
                acceptEdit(s);
                s.takenFrom.reset();
            } else if (event == ui::EVENT_Accepted) {
                // The display accepts an entry before whatever the user does next (a key of
                // the edit, a click on another row or control): the value is taken and the
                // edit stays open for that key; another row chosen gives it back (above).
                if (selected == static_cast<long long>(s.editRow))
                    acceptEdit(s, true, false);
                else
                    endEdit(s);
            } else if (event == ui::EVENT_AlertKey &&
                       (ui::KEYCODE() == ui::UpKey || ui::KEYCODE() == ui::DownKey)) {
                // Accepts the value and moves the edit one row. Example: Up on row 1 gives max(0,
                // 1) = 1 and re-edits row 1, and Down on the last of N rows gives N. With an empty
                // list the target is 0 and nothing is selected.
                const bool down = ui::KEYCODE() == ui::DownKey;
                const std::size_t row = s.editRow;
                acceptEdit(s, false);
                s.takenFrom.reset();
                // The row above or below, selected and at once in edit.
                const std::size_t next =
                    down ? std::min(row + 1, EDITQ->RECORDS()) : std::max<std::size_t>(row - 1, 1);
                if (next >= 1 && next <= EDITQ->RECORDS()) {
                    w.setProperty(s.list, ui::PROP_Selected, static_cast<double>(next));
                    showSource(s);
                    beginEdit(s);
                }
            }
            continue;
        }
        // The toolbar and button controls act only on Accepted.
        if (event != ui::EVENT_Accepted) continue;
        if (field == s.display_) {
            rebuild(s);
            // A new kind may list entirely different rows, so the selection returns to the first.
            if (EDITQ->RECORDS() > 0) w.setProperty(s.list, ui::PROP_Selected, 1);
            refreshButtons(s);
        } else if (field == s.replacementOption) {
            rebuild(s);
            refreshButtons(s);
        } else if (field == s.filter) {
            // The button toggles the filter. Turning it on needs GETFILTER to return 1, which
            // happens only on OK with a non-blank filter.
            if (FILTERON == 1) {
                FILTER.clear();
                FILTERON = 0;
                rebuild(s);
            } else if (GETFILTER() == 1) {
                claim();
                FILTERON = 1;
                rebuild(s);
            }
            refreshButtons(s);
        } else if (field == s.selectDict) {
            SELECTDICTFILE();
            claim();
            refreshButtons(s);
        } else if (field == s.lookup) {
            // The lookup result is shown at once by redrawing the list.
            GETFROMDICTIONARY(s.list);
            refreshButtons(s);
            w.DISPLAY(s.list);
        } else if (field == s.sync) {
            SYNCDICTFILE(s.language);
            claim();
            refreshButtons(s);
            w.DISPLAY(s.list);
        } else if (field == s.saveDefaults) {
            // The defaults of the window edited, whatever window the translator last took up.
            CTLC->PROCNAME = s.procedure;
            CTLC->PROCLANG = s.language;
            if (CTLC->GETPROCQ() == 0) CTLC->SAVEDEFAULTS();
            refreshButtons(s);
        } else if (field == s.saveChanges) {
            // result becomes 1 only when there are changes, and mayClose then saves. With no
            // changes the window simply closes.
            s.result = CHANGED;
            ui::POST(ui::EVENT_CloseWindow);
        } else if (field == s.exit) {
            // The exit question, when there are changes, comes with the close.
            ui::POST(ui::EVENT_CloseWindow);
        }
    }
    // Claiming first makes the queue and dictionary freed below this thread's own, not those of
    // whichever thread ran last.
    claim();
    w.CLOSE();
    EDITQ->FREE();
    closeDictionary();
    sessions_.erase(ui::THREAD());
    session_ = nullptr;
    return s.result;
}

// Asks for the filter text, starting from the current filter. Returns 1 only on OK with non-blank
// text; Exit returns 0.
BYTE VXCTLEDITCT::GETFILTER() {
    registerWindows();
    rtl::String<600> filter(FILTER);
    ui::Window w = ui::loadWindow(kModule, kFilterWindow);
    w.USE(w.feq("?Filter"), ui::USE(filter));
    w.OPEN("GETFILTER");
    BYTE result = 0;
    while (ui::ACCEPT()) {
        if (ui::EVENT() != ui::EVENT_Accepted) continue;
        if (ui::FIELD() == w.feq("?OK")) {
            w.UPDATE();
            result = filter.blank() ? 0 : 1;
            ui::POST(ui::EVENT_CloseWindow);
        } else if (ui::FIELD() == w.feq("?Exit")) {
            ui::POST(ui::EVENT_CloseWindow);
        }
    }
    w.CLOSE();
    // The dialog let other threads run, so the state is claimed back before FILTER is written;
    // otherwise another editor's filter would be overwritten.
    claim();
    FILTER = filter.str();
    return result;
}

// Does nothing with an empty list or a dictionary that cannot be opened. Otherwise it looks up
// every listed row in the dictionary under the language code, showing one progress step per row.
void VXCTLEDITCT::SYNCDICTFILE(std::string_view language) {
    if (!EDITQ || EDITQ->RECORDS() == 0) return;
    if (DICTOPEN == 0 && !openDictionary()) return;
    const std::string code = languageCode(language);
    registerWindows();
    std::int32_t progress = 0;
    ui::Window w = ui::loadWindow(kModule, kProgressWindow);
    w.setProperty(0, ui::PROP_Text, CTLC->TRANSLATESTRING("Dictionary Syncronization"));
    const int bar = w.feq("?Progress");
    // The bar's range is the row count, so progress reaches the top at the last row.
    w.setProperty(bar, ui::PROP_RangeHigh, static_cast<double>(EDITQ->RECORDS()));
    w.USE(bar, ui::USE(progress));
    w.OPEN("SYNCDICTFILE");
    data::STREAM(dictionary());
    for (std::size_t i = 1; i <= EDITQ->RECORDS(); ++i) {
        EDITQ->GET(i);
        ++progress;
        w.DISPLAY(bar);
        // Every tenth row lets other threads run, and the state is claimed back before the next
        // row is read.
        if (progress % 10 == 0) {
            ui::YIELD();
            claim();
        }
        // A lookup result of 0 leads to adding the row's replacement to the dictionary under the
        // language code.
        if (GETFROMDICTIONARY(code) == 0) ADDTODICTIONARY(EDITQ->buffer.REPLACEMENT.clip(), code);
    }
    data::FLUSH(dictionary());
    w.CLOSE();
}

// Closes the current dictionary and asks for another. If the choice is cancelled, the dictionary
// stays closed and DICTPATH is unchanged. DICTOPEN becomes 1 only when the chosen file opens.
void VXCTLEDITCT::SELECTDICTFILE() {
    closeDictionary();
    std::string path;
    const std::string masks = CTLC->TRANSLATESTRING("Dictionary Files") + "|*.Ldf|" +
                              CTLC->TRANSLATESTRING("TopSpeed Files") + "|*.tps|" +
                              CTLC->TRANSLATESTRING("All Files") + "|*.*";
    // A cancelled choice keeps the dictionary's name.
    const bool chosen =
        ui::FILEDIALOG(CTLC->TRANSLATESTRING("Select Dictionary File"), path, masks, 18);
    claim();
    if (!chosen || rtl::clipped(path).empty()) return;
    DICTPATH = path;
    auto& file = dictionary();
    data::OPEN(file, data::mode::ReadWrite | data::mode::DenyNone);
    const int code = rtl::ERRORCODE();
    if (code == 0) {
        DICTOPEN = 1;
        return;
    }
    // Three error codes get a message that the file is not a dictionary; any other code gets the
    // runtime's error text.
    if (code == 36 || code == 37 || code == 47)
        rtl::MESSAGE("You attempted to open a file that is not a Dictionary file.",
                     "Dictionary Open Error", rtl::ICON_QUESTION, std::to_string(rtl::BUTTON_OK));
    else
        CTLC->MESSAGE(rtl::ERROR(), CTLC->TRANSLATESTRING("Dictionary Open Error"),
                      rtl::ICON_QUESTION, std::to_string(rtl::BUTTON_OK));
}

} // namespace vx::engine
