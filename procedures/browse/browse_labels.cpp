// BrowseLabels and UpdateLabels: the label map the source import adds to its built-in
// table of labels (or removes labels from, for a row marked "exclude").
#include "platform/abc/window_resizer.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/browse/library.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/common/procedure_browse.h"
#include "procedures/common/procedure_form.h"
#include "suitedata/vxsmf.h"

namespace vxsmb {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace sd = vx::suitedata;
namespace ui = vx::ui;
using namespace vxsmf;

constexpr std::string_view kBrowseModule = "vxsmb$vxsmb002";
constexpr std::string_view kFormModule = "vxsmb$vxsmb001";
constexpr std::string_view kWindow = "P1$QUICKWINDOW";
constexpr vx::rtl::ULONG kExclude = 1; // bit 0 of LAB:FLAGS

void UpdateLabels();

// ---------------------------------------------------------------------------------------
// The browse.

struct LabelRow {
    rtl::String<80> label;
    rtl::CString<20> type;
    static constexpr auto fields() { return std::tuple(&LabelRow::label, &LabelRow::type); }
};

class LabelsBrowse : public vx::procedures::ProcedureBrowseOf<LabelRow> {
public:
    explicit LabelsBrowse(ui::Window& w)
        : ProcedureBrowseOf(library(), w, "BrowseLabels", RELATE_LABELS, UpdateLabels) {}

protected:
    void SetUpBrowse() override {
        auto& labels = LABELS();
        browse.AddSortOrder(labels.key(sd::LAB_KLABEL));
        locator.Init(labels.fieldIndex("LAB:LABEL").value());
        browse.AddLocator(locator);
        browse.AddField(labels.rec.LABEL, queue_.buffer.label);
        browse.AddField(labels.rec.TYPE, queue_.buffer.type);
    }
    // The window may be sized: the list grows with it, the buttons keep their size and their
    // distance to the lower edge, the row of three on the left, Close and Help on the right.
    void AfterOpen() override {
        resizer_.Init(w_, abc::AppStrategy_None, true);
        resizer_.SetStrategy(control("?LIST"), abc::Resize_FixLeft | abc::Resize_FixTop);
        for (const char* button : {"?INSERT", "?CHANGE", "?DELETE"})
            resizer_.SetStrategy(control(button), abc::Resize_FixLeft | abc::Resize_FixBottom |
                                                      abc::Resize_LockSize);
        for (const char* button : {"?CLOSE", "?HELP"})
            resizer_.SetStrategy(control(button), abc::Resize_FixRight | abc::Resize_FixBottom |
                                                      abc::Resize_LockSize);
        AddItem(resizer_);
    }

private:
    abc::WindowResizeClass resizer_;
};

// ---------------------------------------------------------------------------------------
// The form.

class LabelsForm : public vx::procedures::ProcedureForm {
public:
    explicit LabelsForm(ui::Window& w)
        : ProcedureForm(library(), w, "UpdateLabels", RELATE_LABELS, historyOf<LabelsForm>()) {}

    void PrimeFields() override { LABELS().rec.TYPE = "String"; }

    // The type means nothing for an excluded label: its controls show only for an included one.
    void Reset(bool force) override {
        if (!AcceptingAll()) {
            const bool excluded = (LABELS().rec.FLAGS & kExclude) != 0;
            for (int c : {typePrompt_, typeList_}) excluded ? w_.HIDE(c) : w_.UNHIDE(c);
        }
        ProcedureForm::Reset(force);
    }

    int TakeAccepted() override {
        int level = ProcedureForm::TakeAccepted();
        if (ui::FIELD() == excludeCheck_) Reset(false);
        return level;
    }

protected:
    int SetUpForm() override {
        auto& rec = LABELS().rec;
        typePrompt_ = control("?TYPEPROMPT");
        typeList_ = control("?LAB:TYPE");
        excludeCheck_ = control("?LAB:FLAGS");
        FirstField = control("?LAB:LABEL");
        w_.USE(FirstField, ui::USE(rec.LABEL));
        w_.USE(typeList_, ui::USE(rec.TYPE));
        w_.USE(excludeCheck_, ui::USE(rec.FLAGS));
        historyFields({{"?LAB:LABEL", 0}, {"?LAB:FLAGS", 1}, {"?LAB:TYPE", 2}});
        return abc::Benign;
    }
    void AfterOpen() override {
        if (Request != abc::DeleteRecord) w_.setProperty(0, ui::PROP_Text, actionText());
        Reset(false);
    }

private:
    int typePrompt_ = 0, typeList_ = 0, excludeCheck_ = 0;
};

void UpdateLabels() {
    vx::suiteui::runWindow<LabelsForm>(kFormModule, kWindow);
}

} // namespace

void BrowseLabels() {
    vx::suiteui::runWindow<LabelsBrowse>(kBrowseModule, kWindow);
}

} // namespace vxsmb
