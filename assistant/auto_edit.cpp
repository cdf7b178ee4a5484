// AutoEdit: the editor's "Au&to Edit". A form over LangFileQueue's buffer that walks the
// entries, stopping only at those without a translation (and at the first and last), so the
// translator types one translation after another. Next and Previous store the entry shown
// and move on; Stop leaves without storing it.
//
// The entry's text and its hot key are its key in the queue: they are shown, not edited.
// The file counts as changed only when an entry stored differs from what it held; a
// translation typed and then abandoned with Stop changes nothing.
#include <string>

#include "assistant/globals.h"
#include "assistant/langfile_queue.h"
#include "assistant/procedures.h"
#include "assistant/vxta_window.h"
#include "platform/abc/window_resizer.h"
#include "platform/rtl/error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/runtime.h"

namespace vxta {

namespace {

class AutoEditForm : public VxtaWindow {
public:
    AutoEditForm() : VxtaWindow("AutoEdit", "vxta015", "AutoEdit") {}

    int SetUp() override;
    void AfterOpen() override;
    int TakeWindowEvent() override;
    int TakeAccepted() override;

private:
    bool load(LONG position);
    bool store();
    bool translated() const { return !LFQ().REPLACEMENT.blank(); }
    void next();
    void previous();
    void stop();
    void attachResizer();

    LONG position_ = 0;
    LONG records_ = 0;
    String<255> saved_;
    String<1> savedHotKey_;
    abc::WindowResizeClass resizer_;
    int icon_ = 0, replacement_ = 0, repHotKey_ = 0, next_ = 0, previous_ = 0, stop_ = 0, help_ = 0;
};

int AutoEditForm::SetUp() {
    records_ = static_cast<LONG>(LangFileQueue().RECORDS());
    // Nothing to walk: the form closes before it shows.
    if (records_ == 0) return abc::Notify;
    icon_ = need("?ICON");
    replacement_ = need("?LFQ:REPLACEMENT");
    repHotKey_ = need("?LFQ:REPHOTKEY");
    next_ = need("?NEXTBUTTON");
    previous_ = need("?PREVIOUSBUTTON");
    stop_ = need("?CANCELBUTTON");
    help_ = need("?HELPBUTTON");
    LangFileEntry& e = LFQ();
    w_.USE(need("?LFQ:LOOKUP"), ui::USE(e.LOOKUP));
    w_.USE(need("?LFQ:LUHOTKEY"), ui::USE(e.LUHOTKEY));
    w_.USE(replacement_, ui::USE(e.REPLACEMENT));
    w_.USE(repHotKey_, ui::USE(e.REPHOTKEY));
    w_.USE(need("?QUEUEPOINTER"), ui::USE(position_));
    w_.USE(need("?RECORDSINQUEUE"), ui::USE(records_));
    return abc::Benign;
}

void AutoEditForm::AfterOpen() {
    // A string file stores no hot keys.
    if (LangFileBinding().kind == KIND_String) w_.DISABLE(repHotKey_);
    while (load(position_ + 1) && position_ < records_ && translated()) {
    }
    attachResizer();
}

// The replacement grows with the window; the buttons stay at the bottom.
void AutoEditForm::attachResizer() {
    resizer_.Init(w_, abc::AppStrategy_None, true);
    using namespace abc;
    resizer_.SetStrategy(replacement_, Resize_FixLeft | Resize_FixTop);
    resizer_.SetStrategy(need("?LFQ:LOOKUP"), Resize_FixLeft | Resize_FixTop | Resize_LockHeight);
    for (int c : {help_, need("?RECORDPROMPT"), need("?QUEUEPOINTER"), need("?OFPROMPT"),
                  need("?RECORDSINQUEUE")})
        resizer_.SetStrategy(c, Resize_FixLeft | Resize_FixBottom | Resize_LockSize);
    for (int c : {previous_, next_, stop_})
        resizer_.SetStrategy(c, Resize_FixRight | Resize_FixBottom | Resize_LockSize);
    for (int c : {need("?LFQ:LUHOTKEY"), repHotKey_})
        resizer_.SetStrategy(c, Resize_FixRight | Resize_FixTop | Resize_LockSize);
    AddItem(resizer_);
}

// False when there is no such entry (the position stays).
bool AutoEditForm::load(LONG position) {
    LangQueue& queue = LangFileQueue();
    queue.GET(static_cast<std::size_t>(position));
    if (rtl::ERRORCODE() != 0) return false;
    position_ = position;
    LangFileEntry& e = LFQ();
    saved_ = e.REPLACEMENT;
    savedHotKey_ = e.REPHOTKEY;
    if (position_ <= 1)
        w_.DISABLE(previous_);
    else
        w_.ENABLE(previous_);
    if (position_ >= records_)
        w_.DISABLE(next_);
    else
        w_.ENABLE(next_);
    w_.setProperty(icon_, ui::PROP_Icon, iconFileOfEntryType(e.ENTRYTYPE.view()));
    w_.DISPLAY();
    return true;
}

bool AutoEditForm::store() {
    w_.UPDATE();
    LangFileEntry& e = LFQ();
    bool changed = e.REPLACEMENT != saved_ || e.REPHOTKEY != savedHotKey_;
    LangFileQueue().PUT();
    if (rtl::ERRORCODE() != 0) {
        VXTrn.STOP(tr("Error putting LangFileQueue:") + " " + std::to_string(rtl::ERRORCODE()));
        return false;
    }
    UpdateFilterCopy();
    if (changed) G_LANGCHANGED = 1;
    return true;
}

void AutoEditForm::next() {
    if (position_ >= records_ || !store()) return;
    do {
        ui::YIELD();
    } while (load(position_ + 1) && position_ < records_ && translated());
    w_.SELECT(replacement_);
}

void AutoEditForm::previous() {
    if (position_ <= 1 || !store()) return;
    do {
        ui::YIELD();
    } while (load(position_ - 1) && position_ > 1 && translated());
    w_.SELECT(replacement_);
}

void AutoEditForm::stop() {
    w_.UPDATE();
    LangFileEntry& e = LFQ();
    e.REPLACEMENT = saved_;
    e.REPHOTKEY = savedHotKey_;
    ui::POST(ui::EVENT_CloseWindow);
}

int AutoEditForm::TakeWindowEvent() {
    if (ui::EVENT() == ui::EVENT_OpenWindow) w_.SELECT(replacement_);
    return VxtaWindow::TakeWindowEvent();
}

int AutoEditForm::TakeAccepted() {
    int field = ui::FIELD();
    if (field == next_) {
        next();
    } else if (field == previous_) {
        previous();
    } else if (field == stop_) {
        stop();
    } else if (field == help_) {
        ui::HELP("UpdateTranslateItem");
    }
    return VxtaWindow::TakeAccepted();
}

} // namespace

void AutoEdit() {
    AutoEditForm form;
    form.Run();
}

} // namespace vxta
