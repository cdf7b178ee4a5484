// DeleteTaggedFileList: deletes the tagged rows of the current project's file list (the
// PROJECTS buffer of the calling thread) in a progress window, whatever filter the file-list
// browse shows. Reads only the tagged rows, through the tag key.
#include <functional>

#include "platform/abc/process_class.h"
#include "platform/data/statements.h"
#include "platform/rtl/expression.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/browse/library.h"
#include "procedures/browse/vxsmb.h"
#include "procedures/common/procedure_window.h"
#include "suitedata/vxsmf.h"

namespace vxsmb {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace sd = vx::suitedata;
namespace ui = vx::ui;
using namespace vxsmf;

constexpr std::string_view kResourceModule = "vxsmb$vxsmb007";
constexpr std::string_view kWindow = "P1$PROGRESSWINDOW";
constexpr std::string_view kTaggedOfProject = "Fil:ProID=Pro:ProID AND FIL:Tag";

class DeleteProcess : public abc::ProcessClass {
public:
    std::function<void()> failed;
    int TakeRecord() override {
        if (int level = ProcessClass::TakeRecord()) return level;
        if (DeleteRecord() != abc::Benign) {
            if (failed) failed();
            return abc::Fatal;
        }
        return abc::Benign;
    }
};

class DeleteTaggedWindow : public vx::procedures::ProcedureWindow {
public:
    explicit DeleteTaggedWindow(ui::Window& w)
        : ProcedureWindow(library(), w, "DeleteTaggedFileList") {
        // The file list's manager has told the user already, naming the file.
        process_.failed = [this] { Response = abc::RequestCompleted; };
    }

    int TakeWindowEvent() override {
        int level = ProcedureWindow::TakeWindowEvent();
        if (ui::EVENT() == ui::EVENT_Timer && !finished_) runCycle();
        return level;
    }

    int Kill() override {
        process_.Kill();
        return ProcedureWindow::Kill();
    }

protected:
    int SetUp() override {
        if (int level = openFile(RELATE_FILELIST)) return level;
        if (int level = openFile(RELATE_PROJECTS)) return level;
        process_.Init(*RELATE_FILELIST);
        process_.AddSortOrder(FILELIST().key(sd::FIL_KTAG));
        process_.SetFilter(kTaggedOfProject);
        process_.ApplyFilter();
        process_.ProgressControl = control("?Progress:Thermometer");
        process_.PercentControl = control("?Progress:PctText");
        AddItem(control("?Progress:Cancel"), abc::RequestCancelled);
        return abc::Benign;
    }
    void AfterOpen() override {
        w_.setProperty(0, ui::PROP_Text,
                       library_.translator().TranslateString("Processing Records"));
        w_.setProperty(control("?Progress:PctText"), ui::PROP_Text,
                       library_.translator().TranslateString("0% Completed"));
        w_.setProperty(control("?Progress:UserString"), ui::PROP_Text,
                       library_.translator().TranslateString("Delete Tagged Files"));
        vx::data::SEND(FILELIST(), "QUICKSCAN=on");
    }

private:
    void runCycle() {
        if (!started_) {
            started_ = true;
            if (process_.Start(&w_) != abc::Benign) return finish();
        }
        for (int i = 0; i < process_.RecordsPerCycle; ++i) {
            if (process_.Next() != abc::Benign || process_.TakeRecord() != abc::Benign)
                return finish();
        }
    }
    void finish() {
        finished_ = true;
        if (Response == abc::NoResponse) Response = abc::RequestCompleted;
        ui::POST(ui::EVENT_CloseWindow);
    }

    DeleteProcess process_;
    bool started_ = false;
    bool finished_ = false;
};

} // namespace

void DeleteTaggedFileList() {
    // A window of its own bindings: the view binds the file's fields and the calling browse
    // keeps its own, which the view's clean-up would otherwise remove.
    rtl::PUSHBIND();
    rtl::BIND("Pro:ProID", [] { return rtl::Value(static_cast<long long>(PROJECTS().rec.PROID)); });
    { vx::suiteui::runWindow<DeleteTaggedWindow>(kResourceModule, kWindow); }
    rtl::POPBIND();
}

} // namespace vxsmb
