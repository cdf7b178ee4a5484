// CtlF: the data-path form on the control record. The folder is refused when blank or
// longer than the record holds (never cut); a delete request is refused with message 12.
// "Paths"/"LibSrc" of the program folder's INI file is kept as it was for a change and
// stored empty for an insert.
#include <string>

#include "platform/abc/error_class.h"
#include "platform/rtl/error.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/path.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/browse/library.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/common/message.h"
#include "procedures/common/procedure_form.h"
#include "procedures/common/program_settings.h"
#include "procedures/common/translate.h"
#include "suitedata/vxsmf.h"

namespace vxsmb {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace ui = vx::ui;
using namespace vxsmf;
using vx::procedures::tr;

// Runs the data-path form for the control record through the ProcedureForm life cycle: BeforeInit
// reads the INI's LibSrc only for a change, SetUp turns a delete away, SetUpForm binds the path
// and action controls, and PrimeFields proposes a data folder for a new record. TakeAccepted
// intercepts the folder button and OK. For OK it first copies the screen into the record, so the
// blank check sees what was typed, and then writes libSrc_ back to the INI before the base class
// handles OK. libSrc_ is the only state carried from window start to OK.
constexpr std::string_view kResourceModule = "vxsmb$vxsmb011";
constexpr std::string_view kWindow = "P1$FORMWINDOW";
constexpr long long kTabColour = 0x808000; // blue-green

class CtlForm : public vx::procedures::ProcedureForm {
public:
    explicit CtlForm(ui::Window& w)
        : ProcedureForm(library(), w, "CtlF", RELATE_CTL, historyOf<CtlForm>()) {}

    void PrimeFields() override {
        // The proposal is the short form of the folder rtl::PATH() returns, joined with data and
        // ending in "/".
        const std::string folder = rtl::joinPath(rtl::SHORTPATH(rtl::PATH()), "data") + "/";
        // A working folder too long for the record leaves the entry blank to fill.
        if (folder.size() <= CTL().rec.PATHTOFILES.size) CTL().rec.PATHTOFILES = folder;
    }

    int TakeAccepted() override {
        const int field = ui::FIELD();
        if (field == folderButton_) {
            chooseFolder();
            return abc::Benign;
        }
        // View requests skip both the check and the INI write; Update copies the controls into CTL
        // so a blank typed path is caught.
        if (field == ok_ && Request != abc::ViewRecord) {
            Update();
            if (CTL().rec.PATHTOFILES.blank()) {
                // Notify keeps the form open with the cursor on the path field, and LibSrc is not
                // written.
                w_.SELECT(path_);
                return abc::Notify;
            }
            // Written on every accepted OK of an insert or change, before the base class handles
            // OK; for an insert libSrc_ was never read.
            rtl::PUTINI("Paths", "LibSrc", libSrc_.clip(), vx::procedures::programIniFile());
        }
        return ProcedureForm::TakeAccepted();
    }

protected:
    int BeforeInit() override {
        // Only a change reads the stored value, so OK writes back what was there.
        if (GLOBALREQUEST == abc::ChangeRecord)
            libSrc_ = rtl::GETINI("Paths", "LibSrc", "", vx::procedures::programIniFile());
        return abc::Benign;
    }
    int SetUp() override {
        if (Request == abc::DeleteRecord) {
            // Returning before the base SetUp, so none of its set-up runs for a delete.
            library().errorsInUse().Throw(abc::Msg_InvalidRequest);
            return abc::Notify;
        }
        return ProcedureForm::SetUp();
    }
    int SetUpForm() override {
        // These control numbers are what TakeAccepted compares ui::FIELD() against.
        path_ = control("?CTL:PATHTOFILES");
        ok_ = control("?OK");
        folderButton_ = control("?LOOKUPPATH");
        FirstField = path_;
        w_.USE(path_, ui::USE(CTL().rec.PATHTOFILES));
        w_.USE(control("?ACTION"), ui::USE(action_));
        return abc::Benign;
    }
    void AfterOpen() override {
        const int tab = control("?SETUPTAB");
        w_.setProperty(tab, ui::PROP_Fill, kTabColour);
        w_.setProperty(tab, ui::PROP_FontColor, 0);
        w_.setProperty(tab, ui::PROP_FontStyle, 700);
        // The action text for the current request, shown through the bound ?ACTION control.
        action_ = actionText();
        w_.DISPLAY();
    }

private:
    void chooseFolder() {
        // Update first, so the dialog opens at the path as typed rather than as last stored.
        Update();
        std::string folder(CTL().rec.PATHTOFILES.clip());
        // A false return, a cancelled dialog, leaves the record unchanged.
        if (!ui::FILEDIALOG(VXTrn.TRANSLATESTRING("Select Data Path"), folder, "",
                            ui::FILE_Directory | ui::FILE_LongName | ui::FILE_KeepDir))
            return;
        if (folder.size() > CTL().rec.PATHTOFILES.size) {
            // The message gives the limit and then, after the | separator, the whole chosen
            // folder.
            vx::procedures::message(
                VXTrn.MERGE("This folder is longer than the %1 characters the data path holds; "
                            "choose a shorter one:",
                            std::to_string(CTL().rec.PATHTOFILES.size)) +
                    "|" + folder,
                tr("Data Path"), rtl::ICON_EXCLAMATION);
            return;
        }
        CTL().rec.PATHTOFILES = folder;
        // Only the path control is redrawn.
        w_.DISPLAY(path_);
    }
    // Read in BeforeInit for a change, written back to the INI on OK.
    rtl::String<120> libSrc_;
    rtl::String<40> action_;
    int path_ = 0, ok_ = 0, folderButton_ = 0;
};

} // namespace

// Opens the form window from its resource module and runs it until it closes.
void CtlF() {
    vx::suiteui::runWindow<CtlForm>(kResourceModule, kWindow);
}

} // namespace vxsmb
