// ChangeLangEntry: the form of the current LangFileQueue entry. It edits the entry's
// replacement and its hot key; the text and its hot key are the entry's key and are shown.
#include <string>

#include "assistant/globals.h"
#include "assistant/langfile_queue.h"
#include "assistant/procedures.h"
#include "assistant/vxta_window.h"
#include "platform/rtl/error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/runtime.h"

namespace vxta {

namespace {

// The form's fields are bound straight to the current LangFileQueue entry's buffer, so typing
// changes that entry in memory at once. saved_ and savedHotKey_ keep what it held when the form
// was set up, so Undo and Cancel can put it back and OK can tell whether anything changed.
class EntryForm : public VxtaWindow {
public:
    EntryForm() : VxtaWindow("ChangeLangEntry", "vxta016", "ChangeLangEntry") {}

    // The opening values are taken before any field is bound, so they are the entry as it stood
    // before the form could touch it.
    int SetUp() override {
        LangFileEntry& e = LFQ();
        saved_ = e.REPLACEMENT;
        savedHotKey_ = e.REPHOTKEY;
        undo_ = need("?UNDOBUTTON");
        ok_ = need("?OKBUTTON");
        cancel_ = need("?CANCELBUTTON");
        help_ = need("?HELPBUTTON");
        replacement_ = need("?LFQ:REPLACEMENT");
        luHotKey_ = need("?LFQ:LUHOTKEY");
        repHotKey_ = need("?LFQ:REPHOTKEY");
        w_.USE(need("?LFQ:LOOKUP"), ui::USE(e.LOOKUP));
        w_.USE(luHotKey_, ui::USE(e.LUHOTKEY));
        w_.USE(replacement_, ui::USE(e.REPLACEMENT));
        w_.USE(repHotKey_, ui::USE(e.REPHOTKEY));
        w_.setProperty(need("?ICON"), ui::PROP_Icon, iconFileOfEntryType(e.ENTRYTYPE.view()));
        return abc::Benign;
    }
    void AfterOpen() override {
        // A string file stores no hot keys, so neither hot key can be edited for one.
        if (LangFileBinding().kind == KIND_String) {
            w_.DISABLE(luHotKey_);
            w_.DISABLE(repHotKey_);
        }
    }

    int TakeEvent() override {
        int level = VxtaWindow::TakeEvent();
        // After each event in the open window, Undo is enabled only while the buffer differs from
        // the opening values. A Cancel press is skipped because the buffer has just been restored
        // and the window is closing.
        if (Opened && !(ui::EVENT() == ui::EVENT_Accepted && ui::FIELD() == cancel_)) {
            LangFileEntry& e = LFQ();
            modified_ = e.REPLACEMENT != saved_ || e.REPHOTKEY != savedHotKey_;
            if (modified_)
                w_.ENABLE(undo_);
            else
                w_.DISABLE(undo_);
        }
        return level;
    }

    int TakeWindowEvent() override {
        if (ui::EVENT() == ui::EVENT_OpenWindow) w_.SELECT(replacement_);
        return VxtaWindow::TakeWindowEvent();
    }

    int TakeAccepted() override {
        int field = ui::FIELD();
        LangFileEntry& e = LFQ();
        if (field == undo_) {
            e.REPLACEMENT = saved_;
            e.REPHOTKEY = savedHotKey_;
            modified_ = false;
            w_.DISPLAY();
        } else if (field == ok_) {
            // UPDATE pulls the controls into the buffer first, so the comparison sees the last
            // keystrokes.
            w_.UPDATE();
            modified_ = e.REPLACEMENT != saved_ || e.REPHOTKEY != savedHotKey_;
            if (modified_) {
                // The entry is written back only when it differs. A failed put is reported and the
                // window still closes.
                LangFileQueue().PUT();
                if (rtl::ERRORCODE() != 0) {
                    VXTrn.STOP(VXTrn.MERGE("Error putting LangFileQueue: %1",
                                           std::to_string(rtl::ERRORCODE())));
                } else {
                    UpdateFilterCopy();
                    G_LANGCHANGED = 1;
                }
            }
            ui::POST(ui::EVENT_CloseWindow);
        } else if (field == cancel_) {
            e.REPLACEMENT = saved_;
            e.REPHOTKEY = savedHotKey_;
            modified_ = false;
            ui::POST(ui::EVENT_CloseWindow);
        } else if (field == help_) {
            ui::HELP("UpdateTranslateItem");
        }
        return VxtaWindow::TakeAccepted();
    }

    int Kill() override {
        int level = VxtaWindow::Kill();
        // G_LANGCHANGED is also raised here when the last check left modified_ true.
        if (modified_) G_LANGCHANGED = 1;
        return level;
    }

private:
    String<255> saved_;
    String<1> savedHotKey_;
    bool modified_ = false;
    int undo_ = 0, ok_ = 0, cancel_ = 0, help_ = 0, replacement_ = 0, luHotKey_ = 0, repHotKey_ = 0;
};

} // namespace

void ChangeLangEntry() {
    EntryForm form;
    form.Run();
}

} // namespace vxta
