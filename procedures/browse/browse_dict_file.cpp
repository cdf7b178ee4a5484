// BrowseDictFile and UpdateDictFile: the dictionary G_DCT, one language code at a time. The
// browse's code entry takes any text (a code no row has shows an empty list) and looks codes
// up in PRO:SelectCodes; the form's code must be one of the language codes (BrowseCODES
// looks them up). The browse has the list filter of the suite's browses, inside the code's
// range.
#include <tuple>

#include "engine/lookup/lookup.h"
#include "platform/abc/window_resizer.h"
#include "platform/data/view.h"
#include "platform/rtl/expression.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/browse/browse_filter.h"
#include "procedures/browse/library.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/common/procedure_browse.h"
#include "procedures/common/procedure_form.h"
#include "procedures/process/vxsmp.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"
#include "suiteui/list_filter.h"

namespace vxsmb {

namespace {

namespace abc = vx::abc;
namespace engine = vx::engine;
namespace rtl = vx::rtl;
namespace sd = vx::suitedata;
namespace ui = vx::ui;
using namespace vxsmf;

constexpr std::string_view kBrowseModule = "vxsmb$vxsmb012";
constexpr std::string_view kFormModule = "vxsmb$vxsmb013";
constexpr std::string_view kWindow = "P1$QUICKWINDOW";
constexpr long long kFillColour = 0x8080FF; // RGB(255, 128, 128): a field to fill
constexpr int kMinWidth = 417, kMinHeight = 205;
// A code filter: any text is taken (free entry), the view is positioned by value only.
constexpr ULONG kBrowseLookupFlags =
    engine::LOOKUP_FreeEntry | engine::LOOKUP_PositionByValue | engine::LOOKUP_EmptyOnInsert;

void UpdateDictFile();

// The code look-up of both windows: a view over CODES in code order, the chosen code in
// the screen field.
class CodeLookup : public engine::QZLOOKUPCT {
public:
    // `select`: the list the look-up button opens with the select request.
    explicit CodeLookup(void (*select)()) : select_(select) {}

    void INIT(abc::WindowManager& wm, Field screenField, ULONG flags, int button, int entry) {
        auto& codes = CODES();
        QZLOOKUPCT::INIT(wm, std::move(screenField), ui::USE(codes.rec.COD), view_, *ACCESS_CODES,
                         codes.key(sd::COD_KCODE), {}, std::nullopt, flags, button, entry);
    }
    void KILL() {
        QZLOOKUPCT::KILL();
        view_.CLOSE();
    }

    BYTE CALLLOOKUP() override {
        QZLOOKUPCT::CALLLOOKUP();
        GLOBALREQUEST = abc::SelectRecord;
        select_();
        return GLOBALRESPONSE == abc::RequestCompleted ? 1 : 0;
    }

private:
    void (*select_)();
    vx::data::View view_{CODES(), &CODES().key(sd::COD_KCODE)};
};

// The browse's look-up: the list follows the code chosen or typed.
class LanguageFilterLookup : public CodeLookup {
public:
    LanguageFilterLookup() : CodeLookup(vxsmp::PRO_SelectCodes) {}
    void AFTERLOOKUP() override {
        if (WM) WM->Reset(true);
        CodeLookup::AFTERLOOKUP();
    }
};

// ---------------------------------------------------------------------------------------
// The browse.

struct DictRow {
    rtl::String<3> language;
    rtl::String<255> lookup;
    rtl::String<1> luHotKey;
    rtl::String<255> replacement;
    rtl::String<1> repHotKey;
    rtl::LONG added = 0;
    static constexpr auto fields() {
        return std::tuple(&DictRow::language, &DictRow::lookup, &DictRow::luHotKey,
                          &DictRow::replacement, &DictRow::repHotKey, &DictRow::added);
    }
};

class DictBrowse : public vx::procedures::ProcedureBrowseOf<DictRow> {
public:
    explicit DictBrowse(ui::Window& w)
        : ProcedureBrowseOf(library(), w, "BrowseDictFile", RELATE_DICTFILE, UpdateDictFile,
                            &list_) {
        equates_.list = "?BROWSE:1";
        equates_.insert = "?INSERT:2";
        equates_.change = "?CHANGE:2";
        equates_.remove = "?DELETE:2";
    }
    using ProcedureBrowseOf::Run;

    int TakeAccepted() override {
        const int field = ui::FIELD();
        if (field == languageEntry_) {
            // A code typed: the list shows its rows.
            Reset(true);
        } else if (field == filterButton_) {
            Update();
            filter_.Toggle();
            return abc::Benign;
        }
        return ProcedureBrowseOf::TakeAccepted();
    }

    int Run(int number, int request) override {
        const int response = ProcedureBrowseOf::Run(number, request);
        if (request == abc::InsertRecord || request == abc::ChangeRecord)
            filter_.AfterForm(response);
        return response;
    }

    int Kill() override {
        filter_.Kill();
        lookup_.KILL();
        rtl::UNBIND("L:Language");
        return ProcedureBrowseOf::Kill();
    }

protected:
    int BeforeInit() override {
        vxsmu::UT_GetDictCodes();
        rtl::BIND("L:Language", language_);
        return abc::Benign;
    }
    int SetUp() override {
        if (int level = openFile(RELATE_CODES)) return level;
        if (int level = ProcedureBrowseOf::SetUp()) return level;
        languageEntry_ = control("?L:LANGUAGE");
        filterButton_ = control("?FILTERBTN");
        w_.USE(languageEntry_, ui::USE(language_));
        list_.Filter = &filter_;
        return abc::Benign;
    }
    void SetUpBrowse() override {
        auto& dct = DICTFILE();
        browse.AddSortOrder(dct.key(sd::DCT_LOOKUPKEY));
        browse.AddRange(dct.fieldIndex("DCT:LANGUAGE").value(),
                        [this] { return rtl::Value(language_.str()); });
        lookupLocator_.Init(dct.fieldIndex("DCT:LOOKUP").value());
        browse.AddLocator(lookupLocator_);
        browse.AddField(dct.rec.LANGUAGE, queue_.buffer.language);
        browse.AddField(dct.rec.LOOKUP, queue_.buffer.lookup);
        browse.AddField(dct.rec.LUHOTKEY, queue_.buffer.luHotKey);
        browse.AddField(dct.rec.REPLACEMENT, queue_.buffer.replacement);
        browse.AddField(dct.rec.REPHOTKEY, queue_.buffer.repHotKey);
        browse.AddField(dct.rec.ADDED, queue_.buffer.added);
    }
    void AfterOpen() override {
        resizer_.Init(w_, abc::AppStrategy_None, true);
        resizer_.SetMinSize(kMinWidth, kMinHeight);
        resizer_.SetStrategy(control(equates_.list), abc::Resize_FixLeft | abc::Resize_FixTop);
        for (const char* button : {"?INSERT:2", "?CHANGE:2", "?DELETE:2", "?CLOSE", "?HELP"})
            resizer_.SetStrategy(control(button), abc::Resize_FixRight | abc::Resize_FixBottom |
                                                      abc::Resize_LockSize);
        AddItem(resizer_);

        lookup_.INIT(*this, ui::USE(language_),
                     static_cast<ULONG>(LU_InitField) | kBrowseLookupFlags, control("?LOOKUP"),
                     languageEntry_);
        // The first code shown is that of the dictionary's first row.
        auto& dct = DICTFILE();
        dct.SET(dct.key(sd::DCT_LOOKUPKEY));
        if (ACCESS_DICTFILE->Next() == abc::Benign) language_ = dct.rec.LANGUAGE;
        AddItem(lookup_);

        initBrowseFilter(filter_, list_, *this, filterButton_,
                         vx::suiteui::kDictionaryFilterExpression);
        w_.DISPLAY();
    }

private:
    vx::suiteui::ListFilterBrowse<abc::BrowseClass> list_;
    vx::suiteui::ListFilter filter_;
    abc::IncrementalLocatorClass lookupLocator_;
    abc::WindowResizeClass resizer_;
    LanguageFilterLookup lookup_;
    rtl::String<3> language_;
    int languageEntry_ = 0, filterButton_ = 0;
};

// ---------------------------------------------------------------------------------------
// The form.

class DictForm : public vx::procedures::ProcedureForm {
public:
    explicit DictForm(ui::Window& w)
        : ProcedureForm(library(), w, "UpdateDictFile", RELATE_DICTFILE, historyOf<DictForm>()) {}

    int Kill() override {
        lookup_.KILL();
        return ProcedureForm::Kill();
    }

    // The entry shows what the user types, until its accepted text is shown again through
    // its picture: a date that does not exist would then read as no date.
    int TakeNewSelection() override {
        if (ui::FIELD() == added_)
            typed_ = rtl::clipped(w_.property(added_, ui::PROP_ScreenText).text());
        return ProcedureForm::TakeNewSelection();
    }

    // Such a date is named instead, and stays in the entry to be corrected. OK accepts every
    // field again, so it cannot pass there.
    int TakeAccepted() override {
        if (ui::FIELD() == added_ && DICTFILE().rec.ADDED == 0 && !typed_.empty()) {
            VXTrn.MESSAGE(
                VXTrn.MERGE("%1 is not a date. Type it as dd/mm/yyyy, or leave it blank.", typed_),
                VXTrn.TRANSLATESTRING("Added"), rtl::ICON_EXCLAMATION,
                std::to_string(rtl::BUTTON_OK));
            w_.setProperty(added_, ui::PROP_ScreenText, typed_);
            w_.SELECT(added_);
            return abc::Notify;
        }
        return ProcedureForm::TakeAccepted();
    }

protected:
    int SetUpForm() override {
        if (int level = openFile(RELATE_CODES)) return level;
        auto& rec = DICTFILE().rec;
        language_ = control("?DCT:LANGUAGE");
        FirstField = language_;
        w_.USE(language_, ui::USE(rec.LANGUAGE));
        w_.USE(control("?DCT:LOOKUP"), ui::USE(rec.LOOKUP));
        w_.USE(control("?DCT:LUHOTKEY"), ui::USE(rec.LUHOTKEY));
        w_.USE(control("?DCT:REPLACEMENT"), ui::USE(rec.REPLACEMENT));
        w_.USE(control("?DCT:REPHOTKEY"), ui::USE(rec.REPHOTKEY));
        added_ = control("?DCT:ADDED");
        w_.USE(added_, ui::USE(rec.ADDED));
        w_.setProperty(added_, ui::PROP_Immediate, 1);
        historyFields({{"?DCT:LANGUAGE", 0},
                       {"?DCT:LOOKUP", 1},
                       {"?DCT:LUHOTKEY", 2},
                       {"?DCT:REPLACEMENT", 3},
                       {"?DCT:REPHOTKEY", 4},
                       {"?DCT:ADDED", 5}});
        return abc::Benign;
    }
    void AfterOpen() override {
        for (const char* entry : {"?DCT:LANGUAGE", "?DCT:LOOKUP", "?DCT:REPLACEMENT"})
            w_.setProperty(control(entry), ui::PROP_Fill, kFillColour);
        resizer_.Init(w_, abc::AppStrategy_Spread, true);
        AddItem(resizer_);
        // The code must be one of the language codes. A new record keeps the code the browse
        // primed (the code it shows), so no empty-on-insert here.
        lookup_.INIT(*this, ui::USE(DICTFILE().rec.LANGUAGE), static_cast<ULONG>(LU_InitField),
                     control("?LOOKUP"), language_);
        AddItem(lookup_);
        setText(0, recordTitle("DictFile"));
    }

private:
    int language_ = 0, added_ = 0;
    std::string typed_; // the date as last typed
    abc::WindowResizeClass resizer_;
    CodeLookup lookup_{BrowseCODES};
};

void UpdateDictFile() {
    vx::suiteui::runWindow<DictForm>(kFormModule, kWindow);
}

} // namespace

void BrowseDictFile() {
    vx::suiteui::runWindow<DictBrowse>(kBrowseModule, kWindow);
}

} // namespace vxsmb
