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
#include "suitedata/vxsmf.h"
#include "suiteui/process_window.h"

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

class DeleteTaggedWindow : public vx::suiteui::ProcessWindow {
public:
    explicit DeleteTaggedWindow(ui::Window& w)
        : ProcessWindow(library().context(), w, "DeleteTaggedFileList", process_) {
        // The file list's manager has told the user already, naming the file.
        process_.failed = [this] { Response = abc::RequestCompleted; };
    }

    int TakeWindowEvent() override {
        int level = ProcessWindow::TakeWindowEvent();
        if (ui::EVENT() == ui::EVENT_Timer && !finished_) runCycle();
        return level;
    }

protected:
    int SetUp() override {
        if (int level = openFile(RELATE_FILELIST)) return level;
        if (int level = openFile(RELATE_PROJECTS)) return level;
        setUpProcess(*RELATE_FILELIST, FILELIST().key(sd::FIL_KTAG), kTaggedOfProject);
        AddItem(control("?Progress:Cancel"), abc::RequestCancelled);
        return abc::Benign;
    }
    void AfterOpen() override {
        setText(0, "Processing Records");
        setText(control("?Progress:PctText"), "0% Completed");
        setText(control("?Progress:UserString"), "Delete Tagged Files");
        vx::data::SEND(FILELIST(), "QUICKSCAN=on");
    }

private:
    void runCycle() {
        if (!started_) {
            started_ = true;
            if (process_.Start(&w_) != abc::Benign) return finish();
        }
        if (!cycle()) finish();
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
    vx::suiteui::runWindow<DeleteTaggedWindow>(kResourceModule, kWindow);
    rtl::POPBIND();
}

} // namespace vxsmb
