#include "platform/abc/browse_class.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "platform/abc/locator.h"
#include "platform/abc/relation_manager.h"
#include "platform/abc/toolbar.h"
#include "platform/abc/window_manager.h"
#include "platform/rtl/error.h"
#include "platform/rtl/text.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/listformat.h"
#include "platform/ui/runtime.h"

namespace vx::abc {

namespace {

// Reading the view to fill the list leaves the file's record buffer and its current record as
// they were: the window's update form and the code around the browse find there the record
// they read or wrote last.
class KeepCurrentRecord {
public:
    explicit KeepCurrentRecord(FileManager& manager)
        : manager_(manager), buffer_(manager.SaveBuffer()), position_(manager.Position()) {}
    ~KeepCurrentRecord() {
        if (position_) manager_.Fetch(position_);
        manager_.RestoreBuffer(buffer_);
        rtl::clearError();
    }
    KeepCurrentRecord(const KeepCurrentRecord&) = delete;
    KeepCurrentRecord& operator=(const KeepCurrentRecord&) = delete;

private:
    FileManager& manager_;
    std::string buffer_;
    long long position_;
};

} // namespace

BrowseClass::BrowseClass() = default;
BrowseClass::~BrowseClass() = default;

void BrowseClass::Init(int listControl, BrowseQueue& queue, RelationManager& primary,
                       WindowManager& window) {
    ViewManager::Init(primary);
    ListControl = listControl;
    queue_ = &queue;
    window_ = &window;
    fields_.clear();
    locators_.clear();
    positions_.clear();
    atStart_ = atEnd_ = true;
    listFirst_ = 1;
    listTotal_ = 0;
    counted_ = -1;
    hiddenHighlight_ = 0;
    loaded_ = false;
    needReset_ = false;
    Popup.Init();
    listShown_ = false;
    window.AddItem(static_cast<WindowComponent&>(*this));
}

void BrowseClass::AddLocator(LocatorClass& locator) {
    // Sort orders are numbered as added: the latest is the one being set up.
    auto orders = static_cast<std::size_t>(sortOrders());
    if (orders == 0) return;
    locators_.resize(orders, nullptr);
    locators_[orders - 1] = &locator;
}

LocatorClass* BrowseClass::currentLocator() const {
    auto order = static_cast<std::size_t>(currentOrder());
    return order >= 1 && order <= locators_.size() ? locators_[order - 1] : nullptr;
}

void BrowseClass::SetQueueRecord() {
    for (auto& f : fields_) f.queue->set(f.record->get());
}

std::size_t BrowseClass::CurrentChoice() const {
    if (!window_ || !window_->hasWindow()) return 0;
    long long row = window_->window().property(ListControl, ui::PROP_Selected).integer();
    if (row < 1 || static_cast<std::size_t>(row) > RecordsInList()) return 0;
    return static_cast<std::size_t>(row);
}

void BrowseClass::SetCurrentChoice(std::size_t row) {
    if (window_ && window_->hasWindow())
        window_->window().setProperty(ListControl, ui::PROP_Selected, static_cast<long long>(row));
}

long long BrowseClass::RowPosition(std::size_t row) const {
    return row >= 1 && row <= positions_.size() ? positions_[row - 1] : 0;
}

void BrowseClass::fillQueue(const std::vector<LoadedRow>& rows) {
    FileManager& manager = Primary().Me();
    queue_->FREE();
    positions_.clear();
    for (const LoadedRow& row : rows) {
        manager.RestoreBuffer(row.buffer);
        queue_->clearBuffer();
        SetQueueRecord();
        queue_->ADD();
        positions_.push_back(row.position);
    }
}

bool BrowseClass::loadAround(long long anchor, std::size_t before) {
    FileManager& manager = Primary().Me();
    const std::size_t wanted = LoadedRows();
    std::vector<LoadedRow> rows;
    bool start = false, end = false;
    if (anchor == 0) {
        start = true;
        if (ViewManager::Reset() != Benign) {
            end = true;
        } else {
            while (rows.size() < wanted) {
                if (Next() != Benign) {
                    end = true;
                    break;
                }
                rows.push_back({Position(), manager.SaveBuffer()});
            }
        }
    } else {
        // A record the view no longer takes is told by reading it alone: looking for it in
        // the view would read every record a filter leaves out.
        if (!InView(anchor)) return false;
        // The rows before the anchor, nearest first; the first read back is the anchor.
        if (Reposition(anchor) != Benign || Previous() != Benign || Position() != anchor)
            return false;
        std::vector<LoadedRow> earlier;
        while (earlier.size() < before) {
            if (Previous() != Benign) {
                start = true;
                break;
            }
            earlier.push_back({Position(), manager.SaveBuffer()});
        }
        if (before == 0) {
            // Whether anything lies before is known only by looking.
            start = Previous() != Benign;
        }
        rows.assign(earlier.rbegin(), earlier.rend());
        if (Reposition(anchor) != Benign || Next() != Benign || Position() != anchor) return false;
        rows.push_back({Position(), manager.SaveBuffer()});
        while (rows.size() < wanted) {
            if (Next() != Benign) {
                end = true;
                break;
            }
            rows.push_back({Position(), manager.SaveBuffer()});
        }
    }
    rtl::clearError();
    fillQueue(rows);
    atStart_ = start;
    atEnd_ = end;
    return true;
}

void BrowseClass::loadLast() {
    FileManager& manager = Primary().Me();
    const std::size_t wanted = LoadedRows();
    // Backwards from the view's end (a range's end found by its key, not read up to).
    std::vector<LoadedRow> rows;
    bool start = false;
    if (ResetToEnd() == Benign) {
        while (rows.size() < wanted) {
            if (Previous() != Benign) {
                start = true;
                break;
            }
            rows.push_back({Position(), manager.SaveBuffer()});
        }
    }
    rtl::clearError();
    std::reverse(rows.begin(), rows.end());
    fillQueue(rows);
    atStart_ = start || rows.empty();
    atEnd_ = true;
}

long long BrowseClass::walk(long long from, long long delta, long long* taken) {
    if (taken) *taken = 0;
    if (!from || Reposition(from) != Benign) return 0;
    const bool forward = delta >= 0;
    if ((forward ? Next() : Previous()) != Benign || Position() != from) return 0;
    long long reached = from;
    long long steps = 0;
    for (long long n = forward ? delta : -delta; n > 0; --n) {
        if ((forward ? Next() : Previous()) != Benign) break;
        reached = Position();
        ++steps;
    }
    rtl::clearError();
    if (taken) *taken = forward ? steps : -steps;
    return reached;
}

std::size_t BrowseClass::rowOf(long long position) const {
    if (!position) return 0;
    auto it = std::find(positions_.begin(), positions_.end(), position);
    return it == positions_.end() ? 0 : static_cast<std::size_t>(it - positions_.begin()) + 1;
}

std::size_t BrowseClass::pageRows() const {
    long long shown = 0;
    if (window_ && window_->hasWindow())
        shown = window_->window().property(ListControl, ui::PROP_Items).integer();
    return static_cast<std::size_t>(std::max<long long>({PageRows, shown, 1}));
}

void BrowseClass::place(long long first) {
    const auto held = static_cast<long long>(positions_.size());
    // Counted in the key: the records a filter leaves out count too, until the ends of the
    // view are met. Counted again when the browse is reset (the records, the range or the
    // filter may have changed), not for each move.
    if (counted_ < 0) counted_ = RangeRecords();
    const long long counted = counted_;
    if (atStart_)
        first = 1;
    else if (first <= 0)
        first = atEnd_ ? counted - held + 1 : RowOf(positions_.front());
    // Rows lie before and after the rows held unless they begin or end the view.
    listFirst_ = std::max(first, atStart_ ? 1LL : 2LL);
    listTotal_ = atEnd_ ? listFirst_ + held - 1 : std::max(counted, listFirst_ + held);
}

void BrowseClass::highlight(long long position, std::size_t fallback) {
    std::size_t row = rowOf(position);
    if (!row && !positions_.empty()) row = std::clamp<std::size_t>(fallback, 1, positions_.size());
    showRows(row);
}

void BrowseClass::showRows(std::size_t row) {
    hiddenHighlight_ = 0;
    if (window_ && window_->hasWindow()) {
        ui::Window& w = window_->window();
        // The display brings a highlight that moved into view once the rows have come: one
        // on the same row of other rows is told again, so it sees the move too.
        if (row && row == CurrentChoice() &&
            w.property(ListControl, ui::PROP_ListFirst).integer() != listFirst_)
            SetCurrentChoice(0);
        w.setProperty(ListControl, ui::PROP_ListFirst, listFirst_);
        w.setProperty(ListControl, ui::PROP_ListTotal, listTotal_);
        // The window is known once it opens: the list takes its rows from then on.
        if (!listShown_) window_->window().FROM(ListControl, &queue_->rows());
        listShown_ = true;
        window_->window().DISPLAY(ListControl);
        SetCurrentChoice(row);
        showScrollPosition();
    }
}

// The display learns whether rows lie beyond those held, so that its keys and scroll bar
// ask for the first and last pages instead of stopping at the rows it was given.
void BrowseClass::showScrollPosition() {
    ui::Window& w = window_->window();
    if (atStart_ && atEnd_)
        w.setProperty(ListControl, ui::PROP_VScrollPos, "");
    else
        w.setProperty(ListControl, ui::PROP_VScrollPos, atStart_ ? 0 : atEnd_ ? 100 : 50);
}

void BrowseClass::ResetQueue(bool) {
    if (!queue_) return;
    std::size_t keepRow = CurrentChoice();
    long long keep = pendingPosition_ ? pendingPosition_ : highlightedPosition();

    // The highlighted record stays where it is on the list; when it has gone, the record
    // that followed it (or, at the end, the one before) takes its place.
    std::vector<long long> candidates;
    if (keep) candidates.push_back(keep);
    if (!pendingPosition_ && keepRow) {
        for (std::size_t r = keepRow + 1; r <= positions_.size(); ++r)
            candidates.push_back(positions_[r - 1]);
        for (std::size_t r = keepRow - 1; r >= 1; --r) candidates.push_back(positions_[r - 1]);
    }
    // A page before the highlighted record, a page and more from it.
    const std::size_t before = pageRows();
    long long anchor = 0;
    {
        KeepCurrentRecord kept(Primary().Me());
        for (long long c : candidates)
            if (loadAround(c, before)) {
                anchor = c;
                break;
            }
        if (!anchor) loadAround(0, 0);
        counted_ = -1;
        place(0);
    }

    highlight(anchor, keepRow);
    lastRange_ = rangeValues();
    lastFilter_ = appliedFilter();
    loaded_ = true;
    needReset_ = false;
    pendingPosition_ = 0;
    enableButtons();
}

void BrowseClass::ResetFrom(long long position) {
    pendingPosition_ = position;
    ResetQueue(true);
}

void BrowseClass::enableButtons() {
    if (!window_ || !window_->hasWindow()) return;
    ui::Window& w = window_->window();
    bool rows = RecordsInList() > 0;
    for (int button : {ChangeControl, DeleteControl})
        if (button) rows ? w.ENABLE(button) : w.DISABLE(button);
    if (SelectControl) {
        if (window_->Request == SelectRecord) {
            w.UNHIDE(SelectControl);
            rows ? w.ENABLE(SelectControl) : w.DISABLE(SelectControl);
            w.setProperty(SelectControl, ui::PROP_Default, rows ? 1 : 0);
        } else {
            w.HIDE(SelectControl);
        }
    }
}

int BrowseClass::TakeNewSelection() {
    return Benign;
}

long long BrowseClass::highlightedPosition() const {
    const std::size_t row = CurrentChoice();
    return row ? RowPosition(row) : hiddenHighlight_;
}

void BrowseClass::UpdateBuffer() {
    std::size_t row = CurrentChoice();
    if (!queue_) return;
    if (!row) {
        // Scrolled out of the rows held, the highlighted record is still the one chosen.
        if (hiddenHighlight_) Reget(hiddenHighlight_);
        return;
    }
    queue_->GET(row);
    Reget(positions_[row - 1]);
}

int BrowseClass::Ask(int request) {
    if (!window_) return Notify;
    long long asked = 0;
    if (request == InsertRecord) {
        PrimeRecord();
    } else {
        const std::size_t row = CurrentChoice();
        if (!row && !hiddenHighlight_) return Notify;
        UpdateBuffer();
        asked = highlightedPosition();
    }
    int response = window_->Run(AskProcedure, request);
    if (response == RequestCompleted) {
        // The row written is highlighted: a changed record keeps its position; an added one
        // is the file's current record, which the list's reads while the window handled the
        // form's answer left as it was. After a delete the highlight stays where it was.
        pendingPosition_ = request == abc::DeleteRecord ? 0
                           : request == InsertRecord    ? Position()
                                                        : asked;
        needReset_ = true;
        window_->Reset(false);
    }
    return Benign;
}

void BrowseClass::moveHighlight(long long to) {
    const auto count = static_cast<long long>(RecordsInList());
    if (count == 0) return;
    const auto current = static_cast<long long>(CurrentChoice());
    if ((to > count && !atEnd_) || (to < 1 && !atStart_)) {
        // Past the rows held: read around the record the highlight moves to.
        long long target = 0;
        {
            KeepCurrentRecord kept(Primary().Me());
            const long long start = current ? current : 1;
            long long taken = 0;
            target = walk(RowPosition(static_cast<std::size_t>(start)), to - start, &taken);
            // The record stepped to keeps its row of the whole list.
            if (target && loadAround(target, pageRows())) {
                place(listFirst_ + start - 1 + taken - static_cast<long long>(rowOf(target)) + 1);
            } else {
                loadAround(0, 0);
                place(1);
            }
        }
        highlight(target, to < 1 ? 1 : RecordsInList());
    } else {
        SetCurrentChoice(static_cast<std::size_t>(std::clamp<long long>(to, 1, count)));
        keepNeighboursLoaded();
    }
    TakeNewSelection();
}

void BrowseClass::showRowsAt(long long top, long long shown) {
    if (!queue_ || !loaded_) return;
    top = std::max(top, 1LL);
    shown = std::max(shown, 1LL);
    const auto held = static_cast<long long>(RecordsInList());
    const long long lastHeld = listFirst_ + held - 1;
    const long long lastShown = std::min(top + shown - 1, listTotal_);
    if (held && top >= listFirst_ && lastShown <= lastHeld) return; // they came meanwhile
    const long long highlighted = highlightedPosition();
    // Scrolled to either end of the list, the user reaches its first or last record, as
    // Ctrl+Home and Ctrl+End do.
    const bool atTop = top <= 1;
    const bool atBottom = !atTop && lastShown >= listTotal_;
    {
        KeepCurrentRecord kept(Primary().Me());
        if (atTop) {
            loadAround(0, 0);
            place(1);
        } else if (atBottom) {
            loadLast();
            place(0);
        } else {
            long long target = 0, targetRow = top;
            const auto span = static_cast<long long>(LoadedRows());
            if (held && top + shown >= listFirst_ - span && top <= lastHeld + span) {
                // A few rows on: stepped to from the nearest row held.
                const long long from = std::clamp(top, listFirst_, lastHeld);
                long long taken = 0;
                target = walk(positions_[static_cast<std::size_t>(from - listFirst_)], top - from,
                              &taken);
                targetRow = from + taken;
            } else {
                // A jump: the record at that row of the key, or the first after it in the view.
                const long long at = PositionOfRow(top);
                if (at && Reposition(at) == Benign && Next() == Benign) target = Position();
            }
            rtl::clearError();
            if (target && loadAround(target, pageRows())) {
                place(targetRow - static_cast<long long>(rowOf(target)) + 1);
            } else {
                loadLast();
                place(0);
            }
        }
    }
    // Elsewhere the highlight stays on its record, shown again when the rows held hold it
    // (scrolling moves no highlight, so Edit still changes the record the user chose).
    const std::size_t row = atTop ? 1 : atBottom ? RecordsInList() : rowOf(highlighted);
    showRows(row);
    if (!row) hiddenHighlight_ = highlighted;
    if (row && RowPosition(row) != highlighted) TakeNewSelection();
}

void BrowseClass::keepNeighboursLoaded() {
    const std::size_t row = CurrentChoice();
    const std::size_t count = RecordsInList();
    if (!row || !((row == 1 && !atStart_) || (row == count && !atEnd_))) return;
    const long long position = RowPosition(row);
    const long long listRow = listFirst_ + static_cast<long long>(row) - 1;
    {
        KeepCurrentRecord kept(Primary().Me());
        if (loadAround(position, pageRows())) {
            place(listRow - static_cast<long long>(rowOf(position)) + 1);
        } else {
            loadAround(0, 0);
            place(1);
        }
    }
    highlight(position, row);
}

void BrowseClass::Locate(const LocatorClass& locator) {
    // The first record of the view whose locator field is not below the text, else the last.
    long long target = 0;
    {
        KeepCurrentRecord kept(Primary().Me());
        if (ViewManager::Reset() == Benign) {
            while (Next() == Benign) {
                target = Position();
                if (rtl::compareKeyText(file().field(locator.field()).text(), locator.text(),
                                        locator.caseInsensitive()) >= 0)
                    break;
            }
        }
        rtl::clearError();
        if (target) {
            if (!loadAround(target, pageRows())) loadAround(0, 0);
            place(0);
        }
    }
    if (!target) return;
    highlight(target, RecordsInList());
    TakeNewSelection();
}

void BrowseClass::showPopup() {
    if (!window_ || !window_->hasWindow()) return;
    ui::Window& w = window_->window();
    PopupClass menu;
    menu.Init();
    menu.SetTranslator(Popup.translator());
    if (SelectControl && window_->Request == SelectRecord)
        menu.AddItemMimic("Select", w, SelectControl);
    if (InsertControl) menu.AddItemMimic("Insert", w, InsertControl);
    if (ChangeControl) menu.AddItemMimic("Change", w, ChangeControl);
    if (DeleteControl) menu.AddItemMimic("Delete", w, DeleteControl);
    menu.Append(Popup);
    menu.Ask();
}

int BrowseClass::TakeEvent() {
    if (!window_ || !window_->hasWindow()) return Benign;
    int field = ui::FIELD();
    int event = ui::EVENT();
    if (event == ui::EVENT_Accepted) {
        if (!field) return Benign;
        if (field == SelectControl && window_->Request == SelectRecord) {
            if (!highlightedPosition()) return Notify;
            UpdateBuffer();
            window_->Response = RequestCompleted;
            ui::POST(ui::EVENT_CloseWindow);
            return Benign;
        }
        if (field == InsertControl) return Ask(InsertRecord);
        if (field == ChangeControl) return Ask(ChangeRecord);
        if (field == DeleteControl) return Ask(abc::DeleteRecord);
    }
    LocatorClass* locator = currentLocator();
    if (locator && locator->control() && field == locator->control() &&
        (event == ui::EVENT_Accepted || event == ui::EVENT_NewSelection)) {
        locator->Set(window_->window().property(field, ui::PROP_ScreenText).text());
        Locate(*locator);
        return Benign;
    }
    if (field != ListControl) return Benign;
    long long row = static_cast<long long>(CurrentChoice());
    switch (event) {
    case ui::EVENT_NewSelection:
        hiddenHighlight_ = 0;
        keepNeighboursLoaded();
        return TakeNewSelection();
    case ui::EVENT_ScrollDown:
        moveHighlight(row + 1);
        break;
    case ui::EVENT_ScrollUp:
        moveHighlight(row - 1);
        break;
    case ui::EVENT_PageDown:
        moveHighlight(row + PageRows);
        break;
    case ui::EVENT_PageUp:
        moveHighlight(row - PageRows);
        break;
    case ui::EVENT_ScrollTop:
    case ui::EVENT_ScrollBottom: {
        const bool top = event == ui::EVENT_ScrollTop;
        if (RecordsInList() && !(top ? atStart_ : atEnd_)) {
            {
                KeepCurrentRecord kept(Primary().Me());
                top ? static_cast<void>(loadAround(0, 0)) : loadLast();
                place(0);
            }
            highlight(0, top ? 1 : RecordsInList());
        }
        moveHighlight(top ? 1 : static_cast<long long>(RecordsInList()));
        break;
    }
    case ui::EVENT_ScrollDrag: {
        ui::Window& w = window_->window();
        showRowsAt(w.property(ListControl, ui::PROP_TopRow).integer(),
                   w.property(ListControl, ui::PROP_Items).integer());
        break;
    }
    case ui::EVENT_AlertKey: {
        int key = ui::KEYCODE();
        if (key == ui::MouseRight) {
            showPopup();
            return Notify;
        }
        if (key == ui::MouseLeft2) {
            int button =
                window_->Request == SelectRecord && SelectControl ? SelectControl : ChangeControl;
            if (button) ui::POST(ui::EVENT_Accepted, button);
            return Notify;
        }
        // The update buttons' keys on the list: Insert adds, Ctrl+Enter changes, Delete
        // deletes, through the button while the user can press it.
        const int button = key == ui::InsertKey                  ? InsertControl
                           : key == (ui::CtrlKey | ui::EnterKey) ? ChangeControl
                           : key == ui::DeleteKey                ? DeleteControl
                                                                 : 0;
        if (button) {
            ui::Window& w = window_->window();
            if (!w.property(button, ui::PROP_Disable).truth() &&
                !w.property(button, ui::PROP_Hide).truth())
                ui::POST(ui::EVENT_Accepted, button);
            return Notify;
        }
        if (locator && !locator->control() && locator->TakeKey(key, ui::KEYCHAR())) {
            Locate(*locator);
            return Notify;
        }
        break;
    }
    default:
        break;
    }
    return Benign;
}

void BrowseClass::Kill() {
    ViewManager::Kill();
    Popup.Kill();
    if (window_ && window_->hasWindow()) window_->window().FROM(ListControl, nullptr);
    if (window_) window_->RemoveItem(*this);
    toolbarTarget_.reset();
}

bool BrowseClass::ResetRequired() {
    return !loaded_ || needReset_ || rangeValues() != lastRange_ || appliedFilter() != lastFilter_;
}

void BrowseClass::Reset(bool force) {
    if (force || ResetRequired()) ResetQueue(force);
}

void BrowseClass::SetAlerts() {
    if (!window_ || !window_->hasWindow()) return;
    ui::Window& w = window_->window();
    std::vector<int> keys{ui::MouseRight,
                          ui::MouseLeft2,
                          ui::BSKey,
                          ui::SpaceKey,
                          ui::InsertKey,
                          ui::DeleteKey,
                          ui::CtrlKey | ui::EnterKey};
    // The keys that type a character for the locator, with and without Shift.
    for (int shift : {0, int(ui::ShiftKey)}) {
        for (int c = '0'; c <= '9'; ++c) keys.push_back(c | shift);
        for (int c = 'A'; c <= 'Z'; ++c) keys.push_back(c | shift);
        for (char sign : std::string_view(";=,-./`[\\]'"))
            keys.push_back(ui::characterKey(sign) | shift);
    }
    int slot = 1;
    for (int key : keys) {
        while (slot <= 255 && w.property(ListControl, ui::PROP_Alrt, slot).integer() != 0) ++slot;
        if (slot > 255) break;
        w.setProperty(ListControl, ui::PROP_Alrt, key, slot++);
    }
}

void BrowseClass::Update() {
    UpdateBuffer();
}

void BrowseClass::UpdateWindow() {
    enableButtons();
}

void BrowseClass::AddToolbarTarget(ToolbarClass& toolbar) {
    toolbar_ = &toolbar;
    toolbarTarget_ = std::make_unique<ToolbarListboxClass>();
    toolbar.AddTarget(*toolbarTarget_, ListControl);
    UpdateTbarButtons();
}

void BrowseClass::UpdateTbarButtons() {
    if (!toolbar_ || !toolbarTarget_) return;
    toolbarTarget_->InsertButton = InsertControl;
    toolbarTarget_->ChangeButton = ChangeControl;
    toolbarTarget_->DeleteButton = DeleteControl;
    toolbarTarget_->SelectButton = window_ && window_->Request == SelectRecord ? SelectControl : 0;
    toolbar_->SetTarget(ListControl);
}

void BrowseClass::SetIcon(int index, std::string_view file) {
    if (window_ && window_->hasWindow())
        window_->window().setProperty(ListControl, ui::PROP_IconList, std::string(file), index);
}

bool BrowseClass::SetIconColumn(int column, int width) {
    if (!window_ || !window_->hasWindow()) return false;
    ui::Window& w = window_->window();
    auto parsed = ui::parseListFormat(w.property(ListControl, ui::PROP_Format).text());
    if (!parsed || column < 1 || static_cast<std::size_t>(column) > parsed.format.columns.size())
        return false;
    auto& c = parsed.format.columns[static_cast<std::size_t>(column - 1)];
    c.icon = true;
    c.width = width;
    auto text = ui::formatString(parsed.format);
    if (!text) return false;
    w.setProperty(ListControl, ui::PROP_Format, text.text);
    return true;
}

} // namespace vx::abc
