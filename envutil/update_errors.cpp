// UpdateErrors: one extra message of an environment. Message numbers are those the
// environment file can carry, 1 to 999.
#include "envutil/browse_errors.h"
#include "envutil/dictionary_lookup.h"
#include "envutil/hooks.h"
#include "envutil/program_window.h"
#include "platform/rtl/system.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"

namespace vxev {

namespace abc = vx::abc;
namespace ui = vx::ui;

namespace {

constexpr std::string_view kResourceModule = "vxev025";
constexpr std::string_view kFormWindow = "UpdateErrors";

class UpdateErrorsManager : public ProgramForm {
public:
    explicit UpdateErrorsManager(ui::Window& w)
        : ProgramForm(w, "UpdateErrors", relateErrors(), historyOf<UpdateErrorsManager>()) {}

    int SetUpForm() override {
        FirstField = feq("?ERR:ERRORNUMBER");
        AddHistoryField(feq("?ERR:ERRORNUMBER"), 1);
        AddHistoryField(feq("?ERR:SOURCE"), 2);
        AddHistoryField(feq("?ERR:TRANSLATION"), 3);
        ErrorsRecord& err = vxev::Errors().rec;
        w_.USE(feq("?ERR:ERRORNUMBER"), ui::USE(err.ERRORNUMBER));
        w_.USE(feq("?ERR:SOURCE"), ui::USE(err.SOURCE));
        w_.USE(feq("?ERR:TRANSLATION"), ui::USE(err.TRANSLATION));
        return abc::Benign;
    }
    void AfterOpen() override { setText(0, recordTitle("Errors", "View Record")); }
    void PrimeFields() override { vxev::Errors().rec.ENVID = Env().rec.ENVID; }
    int TakeAccepted() override {
        int field = ui::FIELD();
        if (field == feq("?ERR:ERRORNUMBER")) {
            if (!notNegative()) return abc::Benign;
        } else if (field == feq("?GETTRANSLATION")) {
            ErrorsRecord& err = vxev::Errors().rec;
            if (err.SOURCE.blank()) {
                message(translated("Please enter the source string text"));
            } else {
                err.TRANSLATION = LookupDictionaryText(err.SOURCE.clip());
                w_.DISPLAY(feq("?ERR:TRANSLATION"));
            }
        }
        return ProgramForm::TakeAccepted();
    }
    int TakeNewSelection() override {
        if (ui::FIELD() == feq("?ERR:ERRORNUMBER")) {
            Update();
            notNegative();
        }
        return ProgramForm::TakeNewSelection();
    }

protected:
    int WriteRecord() override {
        if (!numberInRange()) return abc::Notify;
        return ProgramForm::WriteRecord();
    }

private:
    // A negative number is set to 0 and the entry keeps the focus.
    bool notNegative() {
        ErrorsRecord& err = vxev::Errors().rec;
        if (err.ERRORNUMBER >= 0) return true;
        err.ERRORNUMBER = 0;
        w_.DISPLAY(feq("?ERR:ERRORNUMBER"));
        ui::SELECT(feq("?ERR:ERRORNUMBER"));
        return false;
    }
    // A number outside 1-999 is refused when the record is saved; the entry gets the focus.
    bool numberInRange() {
        ErrorsRecord& err = vxev::Errors().rec;
        if (err.ERRORNUMBER >= kFirstExtraMessage && err.ERRORNUMBER <= kLastExtraMessage)
            return true;
        message(translated("The error number must lie between 1 and 999."),
                translated("Error Number"), vx::rtl::ICON_EXCLAMATION);
        ui::SELECT(feq("?ERR:ERRORNUMBER"));
        return false;
    }
};

} // namespace

void UpdateErrors() {
    vx::suiteui::runWindow<UpdateErrorsManager>(kResourceModule, kFormWindow);
}

} // namespace vxev
