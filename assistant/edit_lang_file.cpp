// EditLangFile: the translator's working window over LangFileQueue, on its own thread. A
// choice of entry type and a filter text show a part of the file (the filter copy keeps
// the whole); two sort orders; the replacement and its hot key edited in place; a form for
// one entry; delete; look-up in the dictionary; Apply writes the file.
#include <string>

#include "assistant/globals.h"
#include "assistant/langfile_queue.h"
#include "assistant/procedures.h"
#include "assistant/vxta_window.h"
#include "platform/abc/window_resizer.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/runtime.h"

namespace vxta {

namespace {

// These are the list's column numbers. A double click or Enter in column 3 or 4 edits that cell in
// place; a double click or Enter in a column up to 2 opens the entry's form.
constexpr int kTextColumn = 1;
constexpr int kReplacementColumn = 3;
constexpr int kRepHotKeyColumn = 4;

// LangFileQueue is what the list shows. FilterCopy keeps every entry of the file, sorted by
// lookup, and rebuild refills the queue from it alone whenever the entry type or the filter text
// changes. Every change to an entry is therefore put into the queue and, when it differs, carried
// into the copy; otherwise the next rebuild would lose it.
class EditorManager : public VxtaWindow {
public:
    EditorManager() : VxtaWindow("EditLangFile", "vxta014", "EditLangFile") {}

    int SetUp() override;
    void AfterOpen() override;
    int Kill() override;
    int TakeEvent() override;
    int TakeAccepted() override;
    int TakeNewSelection() override;
    int TakeFieldEvent() override;
    int TakeWindowEvent() override;

private:
    std::size_t selectedRow() const {
        return static_cast<std::size_t>(w_.property(list_, ui::PROP_Selected).integer());
    }
    int currentColumn() const {
        return static_cast<int>(w_.property(list_, ui::PROP_Column).integer());
    }
    bool readSelected();
    void applyDisplayChoice();
    void rebuild();
    bool matches(const LangFileEntry& entry, const std::string& upperFilter) const;
    void sortByTab();
    void beginEdit(int column);
    void endEdit(bool accept);
    void change();
    void remove();
    void dictionaryLookup();
    void autoDictionary();
    void apply();
    void filter();
    void popup();
    void copyWholeFile();
    void restoreWholeFile();
    void attachResizer();

    // 0 shows every entry type. Any other value keeps only the entries whose ICON equals it.
    BYTE itemToShow_ = 0;
    String<20> filter_;
    LONG records_ = 0;
    String<255> editValue_;
    String<255> savedReplacement_;
    String<1> savedRepHotKey_;
    // This is the column being edited in place, or 0 when no edit is open. endEdit returns at once
    // on 0, so a second call does nothing.
    int editColumn_ = 0;
    bool filterOn_ = false;
    bool initialised_ = false;
    abc::WindowResizeClass resizer_;
    int option_ = 0, filterButton_ = 0, recordsControl_ = 0, editControl_ = 0, sheet_ = 0,
        list_ = 0, dictionaryButton_ = 0, autoDictButton_ = 0, autoEditButton_ = 0,
        applyButton_ = 0, changeButton_ = 0, deleteButton_ = 0, cancelButton_ = 0, helpButton_ = 0;
};

int EditorManager::SetUp() {
    // Without a loaded language file there is nothing to edit, and the window closes before it
    // shows.
    if (!G_LANGLOADED) {
        G_LANGEDITING = 0;
        return abc::Notify;
    }
    option_ = need("?ITEMTOSHOW");
    filterButton_ = need("?FILTERBTN");
    recordsControl_ = need("?RECORDSINQUEUE");
    editControl_ = need("?EDITINPLACESTRING");
    sheet_ = need("?SORTORDER");
    list_ = need("?LIST");
    dictionaryButton_ = need("?DICTIONARYBUTTON");
    autoDictButton_ = need("?AUTODICTBUTTON");
    autoEditButton_ = need("?AUTOEDITBUTTON");
    applyButton_ = need("?APPLYBUTTON");
    changeButton_ = need("?CHANGEBUTTON");
    deleteButton_ = need("?DELETEBUTTON");
    cancelButton_ = need("?CANCELBUTTON");
    helpButton_ = need("?HELPBUTTON");

    itemToShow_ = 0;
    // The copy is made from the whole queue before anything filters it, and initialised_ tells
    // Kill that a copy exists to restore from and free.
    copyWholeFile();
    G_FILTERED = 0;
    initialised_ = true;
    LangQueue& queue = LangFileQueue();

    w_.USE(option_, ui::USE(itemToShow_));
    w_.USE(recordsControl_, ui::USE(records_));
    w_.USE(editControl_, ui::USE(editValue_));
    w_.FROM(list_, &queue);
    // Each icon file is registered under its own number, so the list can draw each row's icon from
    // the entry's ICON value.
    for (LONG icon = ICON_String; icon <= ICON_Picture; ++icon)
        w_.setProperty(list_, ui::PROP_IconList, std::string(iconFileOf(icon)),
                       static_cast<int>(icon));
    w_.setProperty(filterButton_, ui::PROP_Icon, "~FilterOff.ico");
    // Double clicks and Enter are alerted, so they reach TakeFieldEvent as alert keys instead of
    // their default handling.
    w_.ALERT(ui::MouseLeft2);
    w_.ALERT(ui::MouseRight2);
    w_.ALERT(ui::EnterKey);
    // Escape in a cell edited in place gives the cell back instead of closing the editor.
    w_.setProperty(editControl_, ui::PROP_Alrt, ui::EscKey, 1);
    return abc::Benign;
}

void EditorManager::AfterOpen() {
    attachResizer();
    G_LANGEDITING = 1;
    // The count is taken once the window is open, and apply takes it again after a write.
    records_ = static_cast<LONG>(LangFileQueue().RECORDS());
}

// The list and the tabs grow with the window; the choice and the filter stay at the top,
// the buttons and the record count at the bottom.
void EditorManager::attachResizer() {
    resizer_.Init(w_, abc::AppStrategy_None, true);
    using namespace abc;
    resizer_.SetStrategy(option_, Resize_FixLeft | Resize_FixTop | Resize_LockSize);
    resizer_.SetStrategy(filterButton_, Resize_FixRight | Resize_FixTop | Resize_LockSize);
    resizer_.SetStrategy(sheet_, Resize_FixLeft | Resize_FixTop | Resize_LockHeight);
    resizer_.SetStrategy(list_, Resize_FixLeft | Resize_FixTop);
    for (int c : {dictionaryButton_, autoDictButton_, autoEditButton_, applyButton_, changeButton_,
                  deleteButton_})
        resizer_.SetStrategy(c, Resize_FixLeft | Resize_FixBottom | Resize_LockSize);
    for (int c : {cancelButton_, helpButton_, recordsControl_, need("?RECORDSPROMPT")})
        resizer_.SetStrategy(c, Resize_FixRight | Resize_FixBottom | Resize_LockSize);
    AddItem(resizer_);
}

// The filter copy: every entry of LangFileQueue, which holds the whole file.
void EditorManager::copyWholeFile() {
    LangQueue& copy = FilterCopy();
    // FREE comes first, so a second call replaces the copy instead of doubling it. The sort by
    // lookup lets remove find an entry in the copy by its key.
    copy.FREE();
    LangQueue& queue = LangFileQueue();
    for (std::size_t i = 1; i <= queue.RECORDS(); ++i) {
        queue.GET(i);
        copy.buffer = queue.buffer;
        copy.ADD();
    }
    copy.SORT(byLookup());
}

void EditorManager::restoreWholeFile() {
    // rebuild with no entry type and a blank filter matches every entry, so the queue again holds
    // the whole file before the copy is freed.
    if (G_FILTERED) {
        itemToShow_ = 0;
        filter_.clear();
        rebuild();
        G_FILTERED = 0;
    }
}

int EditorManager::Kill() {
    if (initialised_) {
        restoreWholeFile();
        FilterCopy().FREE();
        initialised_ = false;
    }
    int level = VxtaWindow::Kill();
    G_LANGEDITING = 0;
    return level;
}

int EditorManager::TakeEvent() {
    int level = VxtaWindow::TakeEvent();
    // After each event that passed, Apply follows G_LANGCHANGED and the dictionary buttons follow
    // G_DICTASSIGNED, so changes made in other windows show here too.
    if (level == abc::Benign && Opened) {
        if (G_LANGCHANGED)
            w_.ENABLE(applyButton_);
        else
            w_.DISABLE(applyButton_);
        for (int c : {dictionaryButton_, autoDictButton_}) {
            if (G_DICTASSIGNED)
                w_.ENABLE(c);
            else
                w_.DISABLE(c);
        }
    }
    return level;
}

int EditorManager::TakeWindowEvent() {
    if (ui::EVENT() == ui::EVENT_OpenWindow && LangFileQueue().RECORDS() > 0)
        w_.setProperty(list_, ui::PROP_Selected, 1);
    return VxtaWindow::TakeWindowEvent();
}

bool EditorManager::readSelected() {
    // The list's selection is 1-based, and 0 means no row. That case, or a row past the end, gives
    // false and leaves the buffer as it was.
    std::size_t row = selectedRow();
    LangQueue& queue = LangFileQueue();
    if (row < 1 || row > queue.RECORDS()) return false;
    queue.GET(row);
    return rtl::ERRORCODE() == 0;
}

bool EditorManager::matches(const LangFileEntry& e, const std::string& upperFilter) const {
    // A filter text takes precedence over the entry type choice. An entry matches when its
    // upper-cased text, replacement, either hot key or entry type contains the upper-cased filter,
    // so "ok" finds "OK" and "Book". Only with a blank filter does the type choice count.
    if (!upperFilter.empty()) {
        for (std::string_view field : {e.LOOKUP.view(), e.LUHOTKEY.view(), e.REPLACEMENT.view(),
                                       e.REPHOTKEY.view(), e.ENTRYTYPE.view()})
            if (rtl::UPPER(field).find(upperFilter) != std::string::npos) return true;
        return false;
    }
    return itemToShow_ == 0 || e.ICON == itemToShow_;
}

void EditorManager::rebuild() {
    LangQueue& queue = LangFileQueue();
    LangQueue& copy = FilterCopy();
    queue.FREE();
    std::string upperFilter = rtl::UPPER(filter_.clip());
    for (std::size_t i = 1; i <= copy.RECORDS(); ++i) {
        copy.GET(i);
        if (!matches(copy.buffer, upperFilter)) continue;
        queue.buffer = copy.buffer;
        queue.ADD();
    }
}

void EditorManager::sortByTab() {
    // The sheet's second tab lists by replacement; its tabs follow it in the resource.
    int tab = static_cast<int>(w_.property(sheet_, ui::PROP_Choice).integer());
    LangFileQueue().SORT(tab == sheet_ + 2 ? byReplacement() : byLookup());
}

void EditorManager::applyDisplayChoice() {
    // When a type is chosen or a filter is set, the queue is rebuilt and marked filtered. When
    // both are clear, it is rebuilt only if it was filtered, which brings every entry back. If
    // neither holds, the queue already holds the whole file and is only sorted again.
    if (itemToShow_ != 0 || !filter_.blank()) {
        rebuild();
        G_FILTERED = 1;
    } else if (G_FILTERED) {
        rebuild();
        G_FILTERED = 0;
    }
    sortByTab();
    // The first row is selected, or none when the filter left the queue empty.
    w_.setProperty(list_, ui::PROP_Selected, LangFileQueue().RECORDS() > 0 ? 1 : 0);
    w_.DISPLAY();
}

void EditorManager::beginEdit(int column) {
    if (!readSelected()) return;
    editColumn_ = column;
    LangFileEntry& e = LFQ();
    // The edit control takes its picture from the column: 255 characters for the replacement, 1
    // for its hot key. Both originals are kept, so endEdit can tell whether either one changed.
    editValue_ = column == kReplacementColumn ? e.REPLACEMENT.view() : e.REPHOTKEY.view();
    w_.setProperty(editControl_, ui::PROP_Text, column == kReplacementColumn ? "@s255" : "@s1");
    savedReplacement_ = e.REPLACEMENT;
    savedRepHotKey_ = e.REPHOTKEY;
    // PROP_Edit places the edit control over the chosen cell of the selected row.
    w_.setProperty(list_, ui::PROP_Edit, editControl_, column);
    w_.UNHIDE(editControl_);
    w_.DISPLAY(editControl_);
    w_.SELECT(editControl_);
}

void EditorManager::endEdit(bool accept) {
    if (editColumn_ == 0) return;
    // The row is read again, so the value goes into the entry under the cursor. A hot key keeps
    // only the first character typed.
    if (accept && readSelected()) {
        w_.UPDATE(editControl_);
        LangFileEntry& e = LFQ();
        if (editColumn_ == kReplacementColumn)
            e.REPLACEMENT = editValue_;
        else
            e.REPHOTKEY = editValue_.view().substr(0, 1);
        LangFileQueue().PUT();
        // The whole replacement counts, not only its first characters.
        if (e.REPLACEMENT != savedReplacement_ || e.REPHOTKEY != savedRepHotKey_) {
            G_LANGCHANGED = 1;
            UpdateFilterCopy();
        }
    }
    // Setting 0 takes the edit control off the column, whether or not the value was kept.
    w_.setProperty(list_, ui::PROP_Edit, 0, editColumn_);
    w_.HIDE(editControl_);
    editColumn_ = 0;
    editValue_.clear();
    savedReplacement_.clear();
    w_.SELECT(list_);
    w_.DISPLAY();
}

void EditorManager::change() {
    if (!readSelected()) return;
    // The form edits the buffer readSelected just loaded.
    ChangeLangEntry();
    w_.DISPLAY();
}

void EditorManager::remove() {
    if (!readSelected()) return;
    int answer = rtl::MESSAGE("Delete: Are you sure?", "Confirmation Required", rtl::ICON_QUESTION,
                              std::to_string(rtl::BUTTON_YES + rtl::BUTTON_NO), rtl::BUTTON_NO);
    if (answer != rtl::BUTTON_YES) return;
    // The entry is copied before DELETE, because its lookup and entry type are needed to find it
    // in the filter copy afterwards. If the key is not found, the copy is left as it is.
    LangFileEntry deleted = LFQ();
    LangFileQueue().DELETE();
    G_LANGCHANGED = 1;
    LangQueue& copy = FilterCopy();
    copy.buffer.LOOKUP = deleted.LOOKUP;
    copy.buffer.ENTRYTYPE = deleted.ENTRYTYPE;
    copy.GET(byLookup());
    if (rtl::ERRORCODE() == 0) copy.DELETE();
    std::size_t rows = LangFileQueue().RECORDS();
    // When the last row was deleted, the selection moves to the new last row.
    if (selectedRow() > rows) w_.setProperty(list_, ui::PROP_Selected, static_cast<int>(rows));
    w_.DISPLAY();
}

void EditorManager::dictionaryLookup() {
    if (!G_DICTASSIGNED || !readSelected()) return;
    data::File& dict = DICTFILE();
    // The dictionary is opened only if it is not already open, and only a dictionary opened here
    // is closed again.
    bool opened = !dict.isOpen();
    if (opened) dict.OPEN(kOpenShared);
    if (rtl::ERRORCODE() != 0) {
        VXTrn.MESSAGE(rtl::ERROR(), tr("Dictionary Open Error"));
        return;
    }
    LangFileEntry& e = LFQ();
    DctRecord& d = DICTFILE().rec;
    // The dictionary's key is the language and the lookup, so the entry is looked up under the
    // current language code.
    d.LANGUAGE = G_SLANGUAGE;
    d.LOOKUP = e.LOOKUP;
    dict.GET(dict.key(Dct_LookupKey));
    bool found = rtl::ERRORCODE() == 0;
    if (opened) dict.CLOSE();
    if (!found) {
        rtl::MESSAGE("Entry not found in dictionary", "Not Found!", rtl::ICON_ASTERISK);
        return;
    }
    // A found entry overwrites both the replacement and its hot key, even when the current ones
    // are not blank.
    e.REPLACEMENT = d.REPLACEMENT;
    e.REPHOTKEY = d.REPHOTKEY;
    G_LANGCHANGED = 1;
    LangFileQueue().PUT();
    UpdateFilterCopy();
    w_.DISPLAY();
}

void EditorManager::autoDictionary() {
    if (!G_DICTASSIGNED) return;
    SyncDictionary();
    w_.DISPLAY();
}

void EditorManager::apply() {
    // Clearing the type choice and the filter first makes applyDisplayChoice put every entry back
    // in the queue, so the file written is whole.
    itemToShow_ = 0;
    filter_.clear();
    if (filterOn_) {
        filterOn_ = false;
        w_.setProperty(filterButton_, ui::PROP_Text, tr("&Filter Off"));
        w_.setProperty(filterButton_, ui::PROP_Icon, "~FilterOff.ico");
    }
    applyDisplayChoice();
    // A failed write was shown; the changes stay and so does Apply.
    if (!WriteLangFile()) return;
    G_LANGCHANGED = 0;
    w_.DISABLE(applyButton_);
    // Entries the file's key refused are gone from the queue: the editor shows the file.
    if (LangFileQueue().RECORDS() != FilterCopy().RECORDS()) {
        copyWholeFile();
        records_ = static_cast<LONG>(LangFileQueue().RECORDS());
        if (selectedRow() > LangFileQueue().RECORDS())
            w_.setProperty(list_, ui::PROP_Selected, static_cast<int>(LangFileQueue().RECORDS()));
        w_.DISPLAY();
    }
}

void EditorManager::filter() {
    Update();
    if (!filterOn_) {
        // The filter text is asked for only when the filter is off. A blank answer leaves it off.
        UT_FilterWindow(filter_.size, filter_);
        if (!filter_.blank()) {
            filterOn_ = true;
            w_.setProperty(filterButton_, ui::PROP_Text, tr("&Filter On"));
            w_.setProperty(filterButton_, ui::PROP_Icon, "~Filter.ico");
            applyDisplayChoice();
            // When nothing matches, the message is shown and filter is called again. With
            // filterOn_ now true, that call takes the else branch: it turns the filter off and the
            // whole list comes back.
            if (LangFileQueue().RECORDS() == 0) {
                VXTrn.MESSAGE(VXTrn.MERGE("No Records match: %1", filter_.clip()),
                              tr("No Records"));
                filter();
                w_.SELECT(list_);
            }
        }
    } else {
        filterOn_ = false;
        filter_.clear();
        w_.setProperty(filterButton_, ui::PROP_Text, tr("&Filter Off"));
        w_.setProperty(filterButton_, ui::PROP_Icon, "~FilterOff.ico");
        applyDisplayChoice();
    }
    w_.DISPLAY();
}

void EditorManager::popup() {
    // A leading ~ is added to Dictionary Lookup while no dictionary is assigned and to Apply
    // Changes while nothing has changed. The switch takes the four items as 1 to 4, with the
    // separators left out.
    std::string menu = tr("Change") + "|" + tr("Delete") + "|-|" + (G_DICTASSIGNED ? "" : "~") +
                       tr("Dictionary Lookup") + "|-|" + (G_LANGCHANGED ? "" : "~") +
                       tr("Apply Changes");
    switch (ui::POPUP(menu)) {
    case 1:
        change();
        break;
    case 2:
        remove();
        break;
    case 3:
        dictionaryLookup();
        break;
    case 4:
        apply();
        break;
    default:
        break;
    }
}

int EditorManager::TakeAccepted() {
    int field = ui::FIELD();
    if (field == option_) {
        // Update copies the option's new value into itemToShow_ before the list is rebuilt from
        // it.
        Update();
        applyDisplayChoice();
    } else if (field == filterButton_) {
        filter();
    } else if (field == editControl_) {
        endEdit(true);
    } else if (field == changeButton_) {
        change();
    } else if (field == deleteButton_) {
        remove();
    } else if (field == dictionaryButton_) {
        dictionaryLookup();
    } else if (field == autoEditButton_) {
        // Update and the DISPLAY afterwards surround AutoEdit, which stores into the same queue
        // the list shows.
        Update();
        AutoEdit();
        w_.DISPLAY();
    } else if (field == autoDictButton_) {
        autoDictionary();
    } else if (field == applyButton_) {
        apply();
    } else if (field == helpButton_) {
        ui::HELP("~Editing_Language_Files");
    } else if (field == cancelButton_) {
        ui::POST(ui::EVENT_CloseWindow);
    }
    return VxtaWindow::TakeAccepted();
}

int EditorManager::TakeNewSelection() {
    int field = ui::FIELD();
    if (field == sheet_) {
        sortByTab();
        w_.DISPLAY();
    } else if (field == list_) {
        // Choosing another row drops an open edit in place without keeping it, then loads the new
        // row into the buffer.
        endEdit(false);
        readSelected();
    }
    return VxtaWindow::TakeNewSelection();
}

int EditorManager::TakeFieldEvent() {
    if (ui::EVENT() == ui::EVENT_AlertKey && ui::FIELD() == list_) {
        switch (ui::KEYCODE()) {
        case ui::MouseLeft2:
        case ui::EnterKey: {
            int column = currentColumn();
            if (column == kReplacementColumn || column == kRepHotKeyColumn)
                beginEdit(column);
            else if (column <= kTextColumn + 1)
                change();
            // Notify stops the base class from also handling the keys taken here.
            return abc::Notify;
        }
        case ui::MouseRight2:
            popup();
            return abc::Notify;
        default:
            break;
        }
    }
    if (ui::EVENT() == ui::EVENT_AlertKey && ui::FIELD() == editControl_) {
        // Any alert key other than Escape keeps the value typed.
        endEdit(ui::KEYCODE() != ui::EscKey);
        return abc::Notify;
    }
    return VxtaWindow::TakeFieldEvent();
}

} // namespace

void EditLangFile() {
    {
        // The inner block destroys the editor before G_LANGEDITING is cleared and the frame
        // updates, so the frame sees the state that holds after the window is gone.
        EditorManager editor;
        editor.Run();
    }
    G_LANGEDITING = 0;
    FrameFollowsState();
}

} // namespace vxta
