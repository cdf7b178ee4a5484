#include "platform/abc/window_manager.h"

#include <algorithm>

#include "platform/abc/error_class.h"
#include "platform/abc/ini_class.h"
#include "platform/abc/relation_manager.h"
#include "platform/abc/translator.h"
#include "platform/rtl/error.h"
#include "platform/ui/runtime.h"

namespace vx::abc {

int WindowManager::Init() {
    Response = NoResponse;
    Opened = false;
    dead_ = false;
    alertsSet_ = false;
    acceptingAll_ = false;
    return Benign;
}

void WindowManager::Open(ui::Window& window) {
    window_ = &window;
    Open();
}

void WindowManager::Open() {
    if (!window_) return;
    // Restored before the window shows, so it opens where the user left it.
    if (ini_) ini_->Fetch(positionSection(), *window_);
    window_->OPEN(Errors ? Errors->GetProcedureName() : std::string());
    if (translator_) translator_->TranslateWindow(*window_);
    Opened = true;
}

int WindowManager::Ask() {
    if (dead_ || !Opened) return Notify;
    if (!alertsSet_) SetAlerts();
    while (ui::ACCEPT()) {
        int level = TakeEvent();
        // Leaving here, not through BREAK: BREAK's flag belongs to the thread and would
        // also end the loop of the window that called this one.
        if (level == Fatal) break;
        if (level == Notify) {
            ui::CYCLE();
            continue;
        }
        for (auto* c : components_)
            if (c->ResetRequired()) c->Reset(false);
    }
    return Benign;
}

int WindowManager::Kill() {
    if (dead_) return Notify;
    dead_ = true;
    releaseReserved();
    undoChange();
    if (ini_ && Opened && window_) ini_->Update(positionSection(), *window_);
    // Components may remove themselves while being killed.
    std::vector<WindowComponent*> components = components_;
    for (auto* c : components) c->Kill();
    components_.clear();
    acceptingAll_ = false;
    return Benign;
}

int WindowManager::Run() {
    if (Init() == Benign) Ask();
    Kill();
    return Response == NoResponse ? RequestCancelled : Response;
}

int WindowManager::Run(int, int) {
    return RequestCancelled;
}

int WindowManager::TakeEvent() {
    int event = ui::EVENT();
    int level = Benign;
    if (event != ui::EVENT_Accepted) {
        for (auto* c : components_)
            if ((level = c->TakeEvent()) != Benign) return level;
    }
    if (event == ui::EVENT_AlertKey && ui::KEYCODE() == HistoryKey && history_) {
        recallHistory(ui::FIELD());
        return Notify;
    }
    switch (event) {
    case ui::EVENT_Accepted:
        level = TakeAccepted();
        break;
    case ui::EVENT_Selected:
        level = TakeSelected();
        break;
    case ui::EVENT_NewSelection:
        level = TakeNewSelection();
        break;
    case ui::EVENT_Completed:
        level = TakeCompleted();
        break;
    default:
        break;
    }
    if (level == Benign)
        level = ui::isFieldEvent(event) && ui::FIELD() ? TakeFieldEvent() : TakeWindowEvent();
    // A field that refuses its value stops OK from going on to complete the form.
    if (level != Benign && acceptingAll_ && event == ui::EVENT_Accepted) acceptingAll_ = false;
    return level;
}

int WindowManager::TakeAccepted() {
    for (auto* c : components_)
        if (int level = c->TakeEvent(); level != Benign) return level;
    int field = ui::FIELD();
    if (field == 0) return Benign;
    for (auto [control, response] : responseButtons_) {
        if (control != field) continue;
        Response = response;
        ui::POST(ui::EVENT_CloseWindow);
        return Benign;
    }
    if (field == CancelControl) {
        Response = RequestCancelled;
        ui::POST(ui::EVENT_CloseWindow);
        return Benign;
    }
    if (field == OkControl) {
        if (Request == ViewRecord) return Benign; // a view has nothing to write
        Update();
        AcceptAll();
    }
    return Benign;
}

void WindowManager::AcceptAll() {
    acceptingAll_ = true;
    if (window_) {
        for (int control : window_->controls()) {
            int type = static_cast<int>(window_->property(control, ui::PROP_Type).integer());
            bool field = ui::textIsPicture(type) || type == ui::CREATE_Check ||
                         type == ui::CREATE_Option || type == ui::CREATE_DropList;
            if (!field || window_->property(control, ui::PROP_Hide).truth() ||
                window_->property(control, ui::PROP_Disable).truth())
                continue;
            ui::POST(ui::EVENT_Accepted, control);
        }
    }
    ui::POST(ui::EVENT_Completed);
}

int WindowManager::TakeSelected() {
    return Benign;
}

int WindowManager::TakeNewSelection() {
    return Benign;
}

int WindowManager::TakeCompleted() {
    // A Completed event left over from an accept-all that a field stopped means nothing.
    if (!acceptingAll_) return Benign;
    acceptingAll_ = false;
    if (Primary && (Request == InsertRecord || Request == ChangeRecord)) {
        if (WriteRecord() != Benign) {
            if (FirstField && window_) window_->SELECT(FirstField);
            return Benign; // the message was shown; the form stays open for correction
        }
        if (history_) history_->packed = Primary->Me().SaveBuffer();
        unchanged_.reset(); // what the form wrote before stays
    }
    Response = RequestCompleted;
    return Fatal;
}

int WindowManager::WriteRecord() {
    if (Request != InsertRecord) return changeRecord();
    return reserved_ ? completeReserved() : Primary->Insert();
}

int WindowManager::WriteRecordForNow() {
    if (!Primary || (Request != InsertRecord && Request != ChangeRecord)) return Notify;
    FileManager& file = Primary->Me();
    if (Request == InsertRecord) {
        if (int level = WriteRecord(); level != Benign) return level;
        // Still the form's own until it completes, as a reserved record is.
        reserved_ = true;
        position_ = file.Position();
        reservedRecord_ = file.SaveBuffer();
        return Benign;
    }
    std::string before = original_;
    int level = changeRecord();
    if (level == Benign && !unchanged_ && !before.empty()) unchanged_ = std::move(before);
    return level;
}

int WindowManager::reserveNumber() {
    FileManager& file = Primary->Me();
    if (Primary->Insert() != Benign) return Notify; // the message was shown
    reserved_ = true;
    position_ = file.Position();
    reservedRecord_ = file.SaveBuffer();
    return Benign;
}

int WindowManager::completeReserved() {
    FileManager& file = Primary->Me();
    std::string edited = file.SaveBuffer();
    // What the form did meanwhile may have read other records: back to its own.
    if (file.Fetch(position_) != Benign) {
        // Deleted meanwhile by someone else: added anew.
        file.RestoreBuffer(edited);
        int level = Primary->Insert();
        if (level == Benign) reserved_ = false;
        return level;
    }
    file.RestoreBuffer(edited);
    int level = Primary->Update();
    if (level == Benign) reserved_ = false;
    return level;
}

void WindowManager::releaseReserved() {
    if (!reserved_ || !Primary) return;
    reserved_ = false;
    FileManager& file = Primary->Me();
    // The procedure may have closed its files already.
    if (Primary->Open() != Benign) return;
    std::string edited = file.SaveBuffer();
    // Only the record as it was added: never one that took its place meanwhile.
    if (file.Fetch(position_) == Benign && file.SaveBuffer() == reservedRecord_)
        Primary->Delete(false);
    file.RestoreBuffer(edited);
    Primary->Close();
}

void WindowManager::undoChange() {
    if (!unchanged_ || !Primary) return;
    std::string before = std::move(*unchanged_);
    unchanged_.reset();
    FileManager& file = Primary->Me();
    // The procedure may have closed its files already.
    if (Primary->Open() != Benign) return;
    std::string edited = file.SaveBuffer();
    // Only over what the form wrote: a change another user made since stays theirs.
    if (file.Fetch(position_) == Benign && file.SaveBuffer() == original_) {
        file.RestoreBuffer(before);
        Primary->Update();
    }
    file.RestoreBuffer(edited);
    Primary->Close();
}

int WindowManager::changeRecord() {
    FileManager& file = Primary->Me();
    if (original_.empty()) return Primary->Update();
    std::string edited = file.SaveBuffer();
    // Read the stored record again: another user may have changed it meanwhile.
    if (file.Fetch(position_) != Benign) {
        file.RestoreBuffer(edited);
        if (Errors) Errors->ThrowFile(Msg_RecordChanged, file.label());
        return Notify;
    }
    std::string stored = file.SaveBuffer();
    file.RestoreBuffer(edited);
    if (stored != original_) {
        // A second OK writes this version over theirs, knowingly.
        original_ = stored;
        if (Errors) Errors->ThrowFile(Msg_RecordChanged, file.label());
        return Notify;
    }
    int level = Primary->Update();
    if (level == Benign) original_ = edited;
    return level;
}

int WindowManager::TakeFieldEvent() {
    return Benign;
}

int WindowManager::TakeWindowEvent() {
    switch (ui::EVENT()) {
    case ui::EVENT_OpenWindow:
        if (FirstField && window_) window_->SELECT(FirstField);
        break;
    case ui::EVENT_CloseWindow:
        return TakeCloseEvent();
    default:
        break;
    }
    return Benign;
}

int WindowManager::TakeCloseEvent() {
    if (Response == NoResponse) Response = RequestCancelled;
    return Benign;
}

void WindowManager::Update() {
    if (window_ && Opened) window_->UPDATE();
    for (auto* c : components_) c->Update();
}

void WindowManager::Reset(bool force) {
    for (auto* c : components_) {
        c->Reset(force);
        c->UpdateWindow();
    }
    if (window_ && Opened) window_->DISPLAY();
}

int WindowManager::PrimeUpdate() {
    original_.clear();
    unchanged_.reset();
    releaseReserved(); // primed again: the record added before is not the form's any more
    if (!Primary) return Benign;
    FileManager& file = Primary->Me();
    switch (Request) {
    case InsertRecord:
        // The caller (a browse) may have primed fields already: they stay.
        if (file.PrimeRecord(true) != Benign) return Notify;
        if (file.HasAutoNumber() && reserveNumber() != Benign) return Notify;
        PrimeFields();
        return Benign;
    case ChangeRecord:
        original_ = file.SaveBuffer();
        position_ = file.Position();
        return Benign;
    case DeleteRecord:
        Response = Primary->Delete(true) == Benign ? RequestCompleted : RequestCancelled;
        return Notify;
    default:
        return Benign;
    }
}

void WindowManager::PrimeFields() {}

void WindowManager::SetAlerts() {
    alertsSet_ = true;
    for (auto* c : components_) c->SetAlerts();
    if (window_ && history_ && !historyFields_.empty()) window_->ALERT(HistoryKey);
}

void WindowManager::AddItem(WindowComponent& component) {
    if (std::find(components_.begin(), components_.end(), &component) == components_.end())
        components_.push_back(&component);
}

void WindowManager::AddItem(TranslatorClass& translator) {
    translator_ = &translator;
}

void WindowManager::AddItem(int control, int response) {
    responseButtons_.emplace_back(control, response);
}

void WindowManager::RemoveItem(WindowComponent& component) {
    components_.erase(std::remove(components_.begin(), components_.end(), &component),
                      components_.end());
}

void WindowManager::KeepPosition(IniClass& ini, std::string_view section) {
    ini_ = &ini;
    iniSection_ = section;
}

std::string WindowManager::positionSection() const {
    if (!iniSection_.empty()) return iniSection_;
    if (Errors && !Errors->GetProcedureName().empty()) return Errors->GetProcedureName();
    return window_ ? window_->name() : std::string();
}

void WindowManager::AddHistoryField(int control, std::size_t field) {
    historyFields_.emplace_back(control, field);
}

void WindowManager::recallHistory(int control) {
    if (!history_ || history_->packed.empty() || !Primary || !window_) return;
    if (control == 0) control = ui::FOCUS();
    for (auto [c, field] : historyFields_) {
        if (c != control) continue;
        FileManager& file = Primary->Me();
        std::string edited = file.SaveBuffer();
        file.RestoreBuffer(history_->packed);
        rtl::Value value = file.file().field(field);
        file.RestoreBuffer(edited);
        file.file().setField(field, value);
        window_->DISPLAY(c);
        return;
    }
}

} // namespace vx::abc
