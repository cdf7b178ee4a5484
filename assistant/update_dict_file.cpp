// UpdateDictFile: one dictionary entry, inserted, changed, deleted or viewed for the browse
// that asked (GLOBALREQUEST), which reads the answer in GLOBALRESPONSE. The dictionary's key
// (language, lookup, without regard to case) refuses a second entry for the same text.
#include "assistant/globals.h"
#include "assistant/procedures.h"
#include "assistant/vxta_window.h"
#include "platform/abc/window_resizer.h"
#include "platform/ui/runtime.h"
#include "suiteui/dictionary_entries.h"

namespace vxta {

namespace {

constexpr std::string_view kResourceModule = "vxta004";
constexpr std::string_view kFormWindow = "UpdateDictFile";

class UpdateDictFileManager : public VxtaForm {
public:
    explicit UpdateDictFileManager(ui::Window& w)
        : VxtaForm(w, "UpdateDictFile", Relate_DICTFILE) {}

protected:
    int SetUpForm() override {
        actionMessage_ = tr(Request == abc::InsertRecord   ? "Record will be ADDED"
                            : Request == abc::ChangeRecord ? "Record will be CHANGED"
                                                           : "View Record");
        vx::suiteui::useDictionaryEntries(w_, DICTFILE().rec,
                                          [this](std::string_view entry) { return need(entry); });
        w_.USE(need("?ACTIONMESSAGE"), ui::USE(actionMessage_));
        FirstField = need(vx::suiteui::kDictionaryEntries[0]);
        return abc::Benign;
    }
    void AfterOpen() override {
        resizer_.Init(w_, abc::AppStrategy_Resize, true);
        AddItem(resizer_);
    }

private:
    String<40> actionMessage_;
    abc::WindowResizeClass resizer_;
};

} // namespace

void UpdateDictFile() {
    vx::suiteui::runWindow<UpdateDictFileManager>(kResourceModule, kFormWindow);
}

} // namespace vxta
