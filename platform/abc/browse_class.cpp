#include "platform/abc/browse_class.h"

#include <algorithm>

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
    locatorValues_.clear();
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

void BrowseClass::ResetQueue(bool) {
    if (!queue_) return;
    std::size_t keepRow = CurrentChoice();
    long long keep = pendingPosition_ ? pendingPosition_ : RowPosition(keepRow);
    FileManager& manager = Primary().Me();
    std::string saved = manager.SaveBuffer();
    LocatorClass* locator = currentLocator();

    queue_->FREE();
    positions_.clear();
    locatorValues_.clear();
    if (ViewManager::Reset() == Benign) {
        while (Next() == Benign) {
            queue_->clearBuffer();
            SetQueueRecord();
            queue_->ADD();
            positions_.push_back(Position());
            locatorValues_.push_back(locator ? file().field(locator->field()).text()
                                             : std::string());
        }
    }
    manager.RestoreBuffer(saved);
    rtl::clearError();

    std::size_t row = 0;
    if (keep) {
        auto it = std::find(positions_.begin(), positions_.end(), keep);
        if (it != positions_.end()) row = static_cast<std::size_t>(it - positions_.begin()) + 1;
    }
    if (!row && !positions_.empty()) row = std::clamp<std::size_t>(keepRow, 1, positions_.size());
    if (window_ && window_->hasWindow()) {
        // The window is known once it opens: the list takes its rows from then on.
        if (!listShown_) window_->window().FROM(ListControl, &queue_->rows());
        listShown_ = true;
        window_->window().DISPLAY(ListControl);
        SetCurrentChoice(row);
    }
    lastRange_ = rangeValues();
    lastFilter_ = appliedFilter();
    loaded_ = true;
    needReset_ = false;
    pendingPosition_ = 0;
    enableButtons();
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

void BrowseClass::UpdateBuffer() {
    std::size_t row = CurrentChoice();
    if (!row || !queue_) return;
    queue_->GET(row);
    Reget(positions_[row - 1]);
}

int BrowseClass::Ask(int request) {
    if (!window_) return Notify;
    if (request == InsertRecord) {
        PrimeRecord();
    } else {
        if (!CurrentChoice()) return Notify;
        UpdateBuffer();
    }
    int response = window_->Run(AskProcedure, request);
    if (response == RequestCompleted) {
        // Show the row written; after a delete the highlight stays where it was.
        pendingPosition_ = request == abc::DeleteRecord ? 0 : Position();
        needReset_ = true;
        window_->Reset(false);
    }
    return Benign;
}

void BrowseClass::moveHighlight(long long to) {
    std::size_t count = RecordsInList();
    if (count == 0) return;
    to = std::clamp<long long>(to, 1, static_cast<long long>(count));
    SetCurrentChoice(static_cast<std::size_t>(to));
    TakeNewSelection();
}

void BrowseClass::Locate(const LocatorClass& locator) {
    std::size_t count = locatorValues_.size();
    if (count == 0) return;
    std::size_t row = count;
    for (std::size_t i = 0; i < count; ++i) {
        if (rtl::compareKeyText(locatorValues_[i], locator.text(), locator.caseInsensitive()) >=
            0) {
            row = i + 1;
            break;
        }
    }
    moveHighlight(static_cast<long long>(row));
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
            if (!CurrentChoice()) return Notify;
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
        moveHighlight(1);
        break;
    case ui::EVENT_ScrollBottom:
        moveHighlight(static_cast<long long>(RecordsInList()));
        break;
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
        if (locator && !locator->control() && locator->TakeKey(key)) {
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
    std::vector<int> keys{ui::MouseRight, ui::MouseLeft2, ui::BSKey, ui::SpaceKey};
    for (int c = '0'; c <= '9'; ++c) keys.push_back(c);
    for (int c = 'A'; c <= 'Z'; ++c) keys.push_back(c);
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
