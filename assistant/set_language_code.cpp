// SetLanguageCode: the dictionary language code, kept in lower case.
#include "assistant/globals.h"
#include "assistant/procedures.h"
#include "assistant/settings.h"
#include "assistant/vxta_window.h"
#include "platform/ui/runtime.h"

namespace vxta {

namespace {

class LanguageCodeForm : public VxtaWindow {
public:
    LanguageCodeForm() : VxtaWindow("SetLanguageCode", "vxta012", "SetLanguageCode") {}

    int SetUp() override {
        ok_ = need("?OK");
        restore_ = need("?RESTORE");
        entry_ = need("?G:SLANGUAGE");
        w_.USE(entry_, ui::USE(G_SLANGUAGE));
        return abc::Benign;
    }
    int TakeAccepted() override {
        if (ui::FIELD() == ok_) {
            w_.UPDATE();
            G_SLANGUAGE = rtl::LOWER(G_SLANGUAGE.view());
            if (!G_SLANGUAGE.blank()) {
                INIMgr.Update(kSetupSection, "sLanguage", G_SLANGUAGE.clip());
                ui::POST(ui::EVENT_CloseWindow);
            } else {
                rtl::MESSAGE("An entry is required", "No Entry Error", rtl::ICON_EXCLAMATION);
                w_.SELECT(entry_);
            }
        } else if (ui::FIELD() == restore_) {
            std::string stored = INIMgr.Fetch(kSetupSection, "sLanguage", "");
            G_SLANGUAGE = rtl::clipped(stored).empty() ? std::string("enu") : rtl::LOWER(stored);
            w_.DISPLAY(entry_);
        }
        return VxtaWindow::TakeAccepted();
    }

private:
    int ok_ = 0, restore_ = 0, entry_ = 0;
};

} // namespace

void SetLanguageCode() {
    LanguageCodeForm form;
    form.Run();
}

} // namespace vxta
