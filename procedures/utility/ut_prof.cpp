// UT:ProF: the form on one project (its name, its language file and how the project run
// treats them), for the project browse's add, edit and delete and before each project run.
#include <string>

#include "platform/rtl/system.h"
#include "platform/ui/events.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "platform/ui/usevariable.h"
#include "procedures/common/procedure_form.h"
#include "procedures/utility/library.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"

namespace vxsmu {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace ui = vx::ui;
using namespace vxsmf;

constexpr std::string_view kResourceModule = "VXSMU$vxsmu013";
constexpr std::string_view kWindow = "P1$FORMWINDOW";
constexpr std::uint32_t kExtractPictures = 0x20;

class ProjectForm : public vx::procedures::ProcedureForm {
public:
    explicit ProjectForm(ui::Window& w)
        : ProcedureForm(library(), w, "UT:ProF", RELATE_PROJECTS, historyOf<ProjectForm>()) {}

    int TakeAccepted() override {
        if (ui::FIELD() == selectButton_) chooseFile(0);
        return ProcedureForm::TakeAccepted();
    }
    // "&New Language File" acts when it gets the focus, not when it is pressed.
    int TakeSelected() override {
        if (ui::FIELD() == newButton_) chooseFile(1);
        return ProcedureForm::TakeSelected();
    }
    int TakeCompleted() override {
        PROJECTS().rec.FLAGS = extractPictures_ ? kExtractPictures : 0;
        return ProcedureForm::TakeCompleted();
    }

protected:
    int SetUpForm() override {
        auto& rec = PROJECTS().rec;
        selectButton_ = control("?BUTTON3");
        newButton_ = control("?BUTTON4");
        FirstField = control("?PROMPTTEXT");
        w_.USE(control("?PRO:PROJECT"), ui::USE(rec.PROJECT));
        w_.USE(control("?PRO:RESOURCEFILENAME"), ui::USE(rec.RESOURCEFILENAME));
        w_.USE(control("?PRO:TAGGEDFILES"), ui::USE(rec.TAGGEDFILES));
        w_.USE(control("?PRO:CLEARFILE"), ui::USE(rec.CLEARFILE));
        w_.USE(control("?EXTRACTPICTURES"), ui::USE(extractPictures_));
        extractPictures_ = (rec.FLAGS & kExtractPictures) ? 1 : 0;
        return abc::Benign;
    }
    // The title stays "Project Name and Processing"; what the request does stands at the foot.
    void AfterOpen() override {
        w_.setProperty(control("?ACTIONMESSAGE"), ui::PROP_Text, actionText().substr(0, 40));
        Reset(false);
    }

private:
    void chooseFile(BYTE create) {
        if (!UT_SelectFile(1, std::span<char>(G_LANGFILE.data(), G_LANGFILE.size), create,
                           &G_LANGFILEISOPEN))
            return;
        auto& fileName = PROJECTS().rec.RESOURCEFILENAME;
        const std::string chosen(G_LANGFILE.clip());
        if (chosen.size() > fileName.size) {
            // Cut, the name would point at another file or at none.
            VXTrn.MESSAGE(VXTrn.MERGE("The path %1 is longer than the %2 characters a project "
                                      "holds; choose a shorter one.",
                                      chosen, std::to_string(fileName.size)),
                          VXTrn.TRANSLATESTRING("Project Name and Processing"),
                          rtl::ICON_EXCLAMATION, std::to_string(rtl::BUTTON_OK));
            return;
        }
        fileName = chosen;
        Reset(true);
    }
    BYTE extractPictures_ = 0;
    int selectButton_ = 0, newButton_ = 0;
};

} // namespace

void UT_ProF() {
    vx::suiteui::runWindow<ProjectForm>(kResourceModule, kWindow);
}

} // namespace vxsmu
