// BrowseDictionary: the rows of the dictionary for every language or for the current one,
// with the list filter of the suite's browses; UpdateDictFile edits one row.
#include "envutil/dictionary_maintenance.h"
#include "envutil/hooks.h"
#include "envutil/program.h"
#include "envutil/program_browse.h"
#include "envutil/tab_colours.h"
#include "platform/abc/locator.h"
#include "platform/abc/window_resizer.h"
#include "platform/rtl/system.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "suiteui/list_filter.h"

namespace vxev {

namespace abc = vx::abc;
namespace ui = vx::ui;
namespace sd = vx::suitedata;

namespace {

constexpr std::string_view kResourceModule = "vxev002";
constexpr std::string_view kBrowseWindow = "BrowseDictionary";

struct DictRow {
    String<3> language;
    String<255> lookup;
    String<1> luHotKey;
    String<255> replacement;
    String<1> repHotKey;
    std::int32_t added = 0;
    static constexpr auto fields() {
        return std::tuple(&DictRow::language, &DictRow::lookup, &DictRow::luHotKey,
                          &DictRow::replacement, &DictRow::repHotKey, &DictRow::added);
    }
};

// Every row put into the list makes its language the current one.
class DictionaryList : public vx::suiteui::ListFilterBrowse<abc::BrowseClass> {
public:
    String<3> currentLanguage;
    void SetQueueRecord() override {
        ListFilterBrowse::SetQueueRecord();
        currentLanguage = DictFile().rec.LANGUAGE;
    }
};

class BrowseDictionaryManager : public ProgramBrowse<DictRow, DictionaryList> {
public:
    explicit BrowseDictionaryManager(ui::Window& w)
        : ProgramBrowse(w, "BrowseDictionary", relateDictFile(), &UpdateDictFile) {
        equates_.list = "?Browse:1";
    }
    using ProgramBrowse::Run;

    void SetUpBrowse() override {
        sd::DictFileRecord& dct = DictFile().rec;
        const auto& key = DictFile().key(sd::DCT_LOOKUPKEY);
        browse.AddSortOrder(key); // All Languages
        languageLocator_.Init(*sd::dictFileLayout().fieldIndex("DCT:LANGUAGE"));
        browse.AddLocator(languageLocator_);
        browse.AddSortOrder(key); // Current Languages
        browse.AddRange(*sd::dictFileLayout().fieldIndex("DCT:LANGUAGE"),
                        [this] { return vx::rtl::Value(browse.currentLanguage.str()); });
        lookupLocator_.Init(*sd::dictFileLayout().fieldIndex("DCT:LOOKUP"));
        browse.AddLocator(lookupLocator_);
        browse.AddField(dct.LANGUAGE, queue_.buffer.language);
        browse.AddField(dct.LOOKUP, queue_.buffer.lookup);
        browse.AddField(dct.LUHOTKEY, queue_.buffer.luHotKey);
        browse.AddField(dct.REPLACEMENT, queue_.buffer.replacement);
        browse.AddField(dct.REPHOTKEY, queue_.buffer.repHotKey);
        browse.AddField(dct.ADDED, queue_.buffer.added);
        browse.Filter = &filter_;
        attachResizer();
    }
    void AfterOpen() override {
        resizer_.Resize(); // for the size the window was given back
        filter_.Init(
            browse, *this, feq("?FILTERBTN"), std::string(vx::suiteui::kDictionaryFilterExpression),
            [](String<20>& text) { UT_FilterWindow(text); }, &translator());
        filter_.showMessage = [](const std::string& text, const std::string& caption) {
            message(text, caption, vx::rtl::ICON_ASTERISK);
        };
        tabs_.Init(w_, feq("?SHEET"));
    }
    int Kill() override {
        filter_.Kill();
        return ProgramBrowse::Kill();
    }
    int TakeNewSelection() override {
        if (ui::FIELD() == feq("?SHEET")) {
            tabs_.TakeNewSelection();
            int tab = w_.property(feq("?SHEET"), ui::PROP_Choice).integer();
            browse.SetSort(tab == feq("?TAB:CURRENT") ? 2 : 1);
            Reset(true);
        }
        return ProgramBrowse::TakeNewSelection();
    }
    int TakeAccepted() override {
        if (ui::FIELD() == feq("?FILTERBTN")) {
            filter_.Toggle();
            return abc::Benign;
        }
        return ProgramBrowse::TakeAccepted();
    }
    int Run(int number, int request) override {
        int response = ProgramBrowse::Run(number, request);
        if (request == abc::InsertRecord || request == abc::ChangeRecord) {
            filter_.AfterForm(response);
            Reset(true);
        }
        return response;
    }

private:
    // Taken from the window's design before its saved size is given back. The sheet and its
    // list grow with the window; the buttons keep their size and their distance to the lower
    // right corner.
    void attachResizer() {
        using namespace abc;
        resizer_.Init(w_, AppStrategy_None, false);
        resizer_.SetMinSize(kMinWidth, kMinHeight);
        resizer_.SetStrategy(feq("?SHEET"), Resize_FixLeft | Resize_FixTop);
        resizer_.SetStrategy(feq("?Browse:1"), Resize_FixLeft | Resize_FixTop);
        for (const char* button : {"?SELECT", "?INSERT", "?CHANGE", "?DELETE", "?CLOSE", "?HELP"})
            resizer_.SetStrategy(feq(button), Resize_FixRight | Resize_FixBottom | Resize_LockSize);
        AddItem(resizer_);
    }

    static constexpr int kMinWidth = 415, kMinHeight = 204;
    abc::WindowResizeClass resizer_;
    vx::suiteui::ListFilter filter_;
    abc::IncrementalLocatorClass languageLocator_;
    abc::IncrementalLocatorClass lookupLocator_;
    TabColours tabs_;
};

} // namespace

void BrowseDictionary() {
    // Without a dictionary path there is nothing to browse.
    if (G_DICTFILE.blank()) {
        message(translated("No dictionary file has been specified.  Please select Setup from the "
                           "File menu"),
                translated("File Error"), vx::rtl::ICON_ASTERISK);
        return;
    }
    vx::suiteui::runWindow<BrowseDictionaryManager>(kResourceModule, kBrowseWindow);
}

} // namespace vxev
