// The window pattern every window procedure of the procedure libraries follows, written
// once. A procedure loads its window, builds a manager derived from ProcedureWindow (or
// ProcedureForm, ProcedureBrowse) and calls run(), which leaves the result in
// GLOBALRESPONSE:
//
//     void AboutIRF() {
//         ui::Window w = ui::loadWindow(kResourceModule, kWindow);
//         AboutManager manager(w);
//         manager.run();
//     }
//
// Init does the common steps in this order: names the procedure to the library's error
// object in use (taken now: a window keeps it while it runs), takes GLOBALREQUEST as its
// request, runs the base Init, sets the error object and the toolbar, clears GLOBALREQUEST
// and GLOBALRESPONSE, adds the library's translator; then the procedure's own set-up
// (SetUp: files, browse, history), opens the window (translated as it opens), the
// procedure's after-open settings (AfterOpen) and the alerts. Kill closes the files that
// Init opened and clears the procedure name.
//
// Controls are looked up by equate once, in Init: a misspelt equate throws, naming the
// equate and the window, so a test that opens each window finds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/abc/levels.h"
#include "platform/abc/toolbar.h"
#include "platform/abc/window_manager.h"
#include "platform/ui/window.h"

namespace vx::abc {
class RelationManager;
}

namespace vx::procedures {

class ProcedureLibrary;

class ProcedureWindow : public abc::WindowManager {
public:
    ProcedureWindow(ProcedureLibrary& library, ui::Window& window, std::string_view procedure);
    using abc::WindowManager::Run;

    // Runs the window; the result goes to GLOBALRESPONSE.
    void run();

    int Init() override;
    int Kill() override;
    // Calls the base once and answers its result.
    int TakeFieldEvent() override;

    const std::string& procedureName() const { return procedure_; }

protected:
    // Between naming the procedure and the common steps (UT:Setup reads the preferences
    // here); not Benign ends Init with that level.
    virtual int BeforeInit() { return abc::Benign; }
    // The procedure's set-up before the window opens; not Benign ends Init.
    virtual int SetUp() { return abc::Benign; }
    // Settings once the window is open.
    virtual void AfterOpen() {}

    // The control of `equate`; throws std::invalid_argument when the window has none.
    int control(std::string_view equate) const;
    // The same, 0 when the window has none (optional buttons).
    int controlIfAny(std::string_view equate) const;
    // Opens a file through its relation manager; Kill closes it again.
    int openFile(abc::RelationManager* relation);

    ProcedureLibrary& library_;
    ui::Window& w_;
    abc::ToolbarClass toolbar_;

private:
    std::string procedure_;
    abc::ErrorClass* errors_ = nullptr;
    std::vector<abc::RelationManager*> opened_;
};

} // namespace vx::procedures
