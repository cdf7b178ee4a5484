// EditDictFile: the assigned dictionary's entries for the current language code, on a thread
// of its own, with the suite's list filter; UpdateDictFile inserts, changes and deletes.
// While it is open the frame neither replaces the dictionary nor changes the language code
// (G_DICTEDITING).
#include <string>

#include "assistant/globals.h"
#include "assistant/procedures.h"
#include "assistant/vxta_window.h"
#include "engine/translation/browseclasses.h"
#include "platform/abc/locator.h"
#include "platform/abc/relation_manager.h"
#include "platform/abc/window_resizer.h"
#include "platform/rtl/expression.h"
#include "platform/rtl/queue.h"
#include "platform/ui/runtime.h"
#include "suiteui/list_filter.h"

namespace vxta {

namespace {

constexpr std::string_view kResourceModule = "vxta005";
constexpr std::string_view kBrowseWindow = "EditDictFile";
constexpr int kUpdateDictFile = 1; // the browse's update procedure

// The list's row: the five columns, then the language (a list field, not shown).
struct DictRow {
    String<255> lookup;
    String<1> luHotKey;
    String<255> replacement;
    String<1> repHotKey;
    std::int32_t added = 0;
    String<3> language;
    static constexpr auto fields() {
        return std::tuple(&DictRow::lookup, &DictRow::luHotKey, &DictRow::replacement,
                          &DictRow::repHotKey, &DictRow::added, &DictRow::language);
    }
};

using DictionaryList = vx::suiteui::ListFilterBrowse<engine::QZTYPPICBROWSECLASS>;

class EditDictFileManager : public VxtaWindow {
public:
    EditDictFileManager() : VxtaWindow("EditDictFile", kResourceModule, kBrowseWindow) {}

    int SetUp() override;
    void AfterOpen() override;
    int Kill() override;
    int TakeAccepted() override;
    int TakeWindowEvent() override;
    // The browse's update call: the form answers through the global response.
    int Run(int number, int request) override;
    using VxtaWindow::Run;

private:
    void setUpBrowse();
    void attachResizer();

    rtl::Queue<DictRow> queue_;
    abc::BrowseQueueOf<DictRow> rows_{queue_};
    DictionaryList browse_;
    abc::StepLocatorClass lookupLocator_;
    vx::suiteui::ListFilter filter_;
    abc::WindowResizeClass resizer_;
    bool relationOpened_ = false;
    int filterButton_ = 0, list_ = 0;
};

int EditDictFileManager::SetUp() {
    if (!G_DICTASSIGNED) return abc::Notify;
    G_DICTEDITING = 1;
    GLOBALREQUEST = GLOBALRESPONSE = 0;
    if (Relate_DICTFILE.Open() != abc::Benign) return abc::Notify;
    relationOpened_ = true;
    filterButton_ = need("?FILTERBTN");
    list_ = need("?Browse:1");
    setUpBrowse();
    return abc::Benign;
}

void EditDictFileManager::AfterOpen() {
    attachResizer();
    filter_.Init(
        browse_, *this, filterButton_, std::string(vx::suiteui::kDictionaryFilterExpression),
        [](String<20>& text) { UT_FilterWindow(text.size, text); }, &VXTranslator);
    // The message carries the user's text: only its fixed part is looked up.
    filter_.showMessage = [](const std::string& text, const std::string& caption) {
        VXTrn.MESSAGE(text, caption, engine::OptionalText(rtl::ICON_ASTERISK),
                      engine::OptionalText("1"));
    };
    rtl::BIND("g:sLanguage", G_SLANGUAGE);
}

// One order, the dictionary's key (language, lookup), limited to the current language code;
// the key ignores case, and so does the range.
void EditDictFileManager::setUpBrowse() {
    data::File& dict = DICTFILE();
    browse_.Init(list_, rows_, Relate_DICTFILE, *this);
    browse_.SETVXTYPPICCLASS(VXTrn);
    browse_.Filter = &filter_;
    FirstField = list_;
    browse_.AskProcedure = kUpdateDictFile;
    browse_.InsertControl = need("?INSERT");
    browse_.ChangeControl = need("?CHANGE");
    browse_.DeleteControl = need("?DELETE");
    AddItem(need("?CLOSE"), abc::RequestCancelled);
    browse_.Popup.SetTranslator(&VXTranslator);
    browse_.AddSortOrder(dict.key(Dct_LookupKey));
    lookupLocator_.Init(*dctLayout().fieldIndex("DCT:LOOKUP"));
    browse_.AddLocator(lookupLocator_);
    browse_.AddRange(*dctLayout().fieldIndex("DCT:LANGUAGE"),
                     [] { return rtl::Value(std::string(G_SLANGUAGE.view())); });
    DctRecord& dct = DICTFILE().rec;
    DictRow& row = queue_.buffer;
    browse_.AddField(dct.LOOKUP, row.lookup);
    browse_.AddField(dct.LUHOTKEY, row.luHotKey);
    browse_.AddField(dct.REPLACEMENT, row.replacement);
    browse_.AddField(dct.REPHOTKEY, row.repHotKey);
    browse_.AddField(dct.ADDED, row.added);
    browse_.AddField(dct.LANGUAGE, row.language);
}

// The list grows with the window; the buttons keep to the bottom corners.
void EditDictFileManager::attachResizer() {
    using namespace abc;
    resizer_.Init(w_, AppStrategy_None, true);
    resizer_.SetStrategy(list_, Resize_FixLeft | Resize_FixTop);
    for (std::string_view button : {"?INSERT", "?CHANGE", "?DELETE"})
        resizer_.SetStrategy(need(button), Resize_FixLeft | Resize_FixBottom | Resize_LockSize);
    for (std::string_view button : {"?CLOSE", "?HELP"})
        resizer_.SetStrategy(need(button), Resize_FixRight | Resize_FixBottom | Resize_LockSize);
    AddItem(resizer_);
}

int EditDictFileManager::Kill() {
    int level = VxtaWindow::Kill();
    filter_.Kill();
    rtl::UNBIND("g:sLanguage");
    if (relationOpened_) {
        Relate_DICTFILE.Close();
        relationOpened_ = false;
    }
    G_DICTEDITING = 0;
    return level;
}

int EditDictFileManager::TakeAccepted() {
    int field = ui::FIELD();
    if (field == filterButton_) {
        Update();
        filter_.Toggle();
        return abc::Benign;
    }
    return VxtaWindow::TakeAccepted();
}

// The window's title is translated before its first event; the language code is added to
// the translation, so the code is not looked up with it.
int EditDictFileManager::TakeWindowEvent() {
    if (ui::EVENT() == ui::EVENT_OpenWindow)
        w_.setProperty(0, ui::PROP_Text,
                       std::string(rtl::clipped(w_.property(0, ui::PROP_Text).text())) + " " +
                           tr("Language Code:") + " " + std::string(G_SLANGUAGE.view()));
    return VxtaWindow::TakeWindowEvent();
}

int EditDictFileManager::Run(int, int request) {
    if (Request == abc::ViewRecord) return abc::RequestCancelled;
    GLOBALREQUEST = static_cast<BYTE>(request);
    UpdateDictFile();
    int response = GLOBALRESPONSE;
    if (request == abc::InsertRecord || request == abc::ChangeRecord) {
        filter_.AfterForm(response);
        Reset(true);
    }
    return response;
}

} // namespace

void EditDictFile() {
    {
        EditDictFileManager editor;
        editor.Run();
    }
    G_DICTEDITING = 0;
    FrameFollowsState();
}

} // namespace vxta
