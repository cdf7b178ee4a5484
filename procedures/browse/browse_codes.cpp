// BrowseCODES and UpdateCodes: the language codes. Opened with the select request the
// browse offers its select button and leaves the chosen row in the CODES buffer. Codes are
// stored in lower case whatever the user types.
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/browse/library.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/common/codes_list.h"
#include "procedures/common/procedure_form.h"
#include "suitedata/vxsmf.h"

namespace vxsmb {

namespace {

namespace abc = vx::abc;
namespace ui = vx::ui;
using namespace vxsmf;

constexpr std::string_view kBrowseModule = "vxsmb$vxsmb014";
constexpr std::string_view kFormModule = "vxsmb$vxsmb015";
constexpr std::string_view kWindow = "P1$QUICKWINDOW";
constexpr long long kFillColour = 0x8080FF; // light red: a field to fill

void UpdateCodes();

class CodesBrowse : public vx::procedures::CodesList {
public:
    explicit CodesBrowse(ui::Window& w) : CodesList(library(), w, "BrowseCODES", UpdateCodes) {}
};

class CodesForm : public vx::procedures::ProcedureForm {
public:
    explicit CodesForm(ui::Window& w)
        : ProcedureForm(library(), w, "UpdateCodes", RELATE_CODES, historyOf<CodesForm>()) {}

    int TakeNewSelection() override {
        if (ui::FIELD() == code_) {
            // Each change of the code's text: stored in lower case, shown so at once.
            w_.UPDATE(code_);
            auto& rec = CODES().rec;
            rec.COD = VXChr.LOWER(rec.COD.view());
            w_.DISPLAY(code_);
        }
        return ProcedureForm::TakeNewSelection();
    }

    // A row without a code would be left out of the code key: no browse could show it, so
    // none could delete it.
    int TakeAccepted() override {
        if (ui::FIELD() == ok_ && Request != abc::ViewRecord && Request != abc::DeleteRecord) {
            Update();
            if (CODES().rec.COD.blank()) {
                auto& errors = library().errorsInUse();
                errors.SetField("Code");
                errors.Throw(abc::Msg_FieldRequired);
                w_.SELECT(code_);
                return abc::Notify;
            }
        }
        return ProcedureForm::TakeAccepted();
    }

protected:
    int SetUpForm() override {
        auto& rec = CODES().rec;
        code_ = control("?COD:COD");
        ok_ = control("?OK");
        FirstField = code_;
        w_.USE(code_, ui::USE(rec.COD));
        w_.USE(control("?COD:DESCRIPTIONS"), ui::USE(rec.DESCRIPTIONS));
        historyFields({{"?COD:COD", 1}, {"?COD:DESCRIPTIONS", 3}});
        return abc::Benign;
    }
    void AfterOpen() override {
        w_.setProperty(code_, ui::PROP_Fill, kFillColour);
        if (Request != abc::DeleteRecord) setText(0, recordTitle("Codes", "Update the Codes File"));
    }

private:
    int code_ = 0, ok_ = 0;
};

void UpdateCodes() {
    vx::suiteui::runWindow<CodesForm>(kFormModule, kWindow);
}

} // namespace

void BrowseCODES() {
    vx::suiteui::runWindow<CodesBrowse>(kBrowseModule, kWindow);
}

} // namespace vxsmb
