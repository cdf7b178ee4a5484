// UpdateDictFile: one dictionary entry, inserted, changed, deleted or viewed for the browse
// that asked (GLOBALREQUEST), which reads the answer in GLOBALRESPONSE. The dictionary's key
// (language, lookup, without regard to case) refuses a second entry for the same text.
#include "assistant/globals.h"
#include "assistant/procedures.h"
#include "assistant/vxta_window.h"
#include "platform/abc/window_resizer.h"
#include "platform/ui/runtime.h"

namespace vxta {

namespace {

constexpr std::string_view kResourceModule = "vxta004";
constexpr std::string_view kFormWindow = "UpdateDictFile";

class UpdateDictFileManager : public VxtaWindow {
public:
    UpdateDictFileManager() : VxtaWindow("UpdateDictFile", kResourceModule, kFormWindow) {}

    int Init() override;
    int Kill() override;
    int TakeAccepted() override;
    int Run() override;
    using VxtaWindow::Run;

private:
    String<40> actionMessage_;
    abc::WindowResizeClass resizer_;
    bool relationOpened_ = false;
    int ok_ = 0;
};

int UpdateDictFileManager::Init() {
    Request = GLOBALREQUEST;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    if (int level = VxtaWindow::Init()) return level;
    Primary = &Relate_DICTFILE;
    ok_ = need("?OK");
    AddItem(need("?CANCEL"), abc::RequestCancelled);
    if (Relate_DICTFILE.Open() != abc::Benign) return abc::Notify;
    relationOpened_ = true;
    if (Request != abc::ViewRecord) {
        OkControl = ok_;
        if (PrimeUpdate() != abc::Benign) return abc::Notify;
    }
    actionMessage_ = tr(Request == abc::InsertRecord   ? "Record will be ADDED"
                        : Request == abc::ChangeRecord ? "Record will be CHANGED"
                                                       : "View Record");
    DctRecord& dct = DICTFILE().rec;
    w_.USE(need("?DCT:LANGUAGE"), ui::USE(dct.LANGUAGE));
    w_.USE(need("?DCT:LOOKUP"), ui::USE(dct.LOOKUP));
    w_.USE(need("?DCT:LUHOTKEY"), ui::USE(dct.LUHOTKEY));
    w_.USE(need("?DCT:REPLACEMENT"), ui::USE(dct.REPLACEMENT));
    w_.USE(need("?DCT:REPHOTKEY"), ui::USE(dct.REPHOTKEY));
    w_.USE(need("?DCT:ADDED"), ui::USE(dct.ADDED));
    w_.USE(need("?ACTIONMESSAGE"), ui::USE(actionMessage_));
    FirstField = need("?DCT:LANGUAGE");
    Open(w_);
    resizer_.Init(w_, abc::AppStrategy_Resize, true);
    AddItem(resizer_);
    SetAlerts();
    return abc::Benign;
}

int UpdateDictFileManager::Kill() {
    int level = VxtaWindow::Kill();
    if (relationOpened_) {
        Relate_DICTFILE.Close();
        relationOpened_ = false;
    }
    return level;
}

int UpdateDictFileManager::TakeAccepted() {
    int level = VxtaWindow::TakeAccepted();
    if (ui::FIELD() == ok_) {
        Update();
        if (Request == abc::ViewRecord) ui::POST(ui::EVENT_CloseWindow);
    }
    return level;
}

int UpdateDictFileManager::Run() {
    int response = VxtaWindow::Run();
    GLOBALRESPONSE =
        static_cast<BYTE>(Request == abc::ViewRecord ? abc::RequestCancelled : response);
    return GLOBALRESPONSE;
}

} // namespace

void UpdateDictFile() {
    UpdateDictFileManager form;
    form.Run();
}

} // namespace vxta
