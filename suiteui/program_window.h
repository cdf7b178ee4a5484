// The window pattern of the suite's programs, written once. A procedure loads its window,
// builds a manager derived from ProgramWindow (or ProgramForm, ProgramBrowse) with its
// program's context and runs it, which runWindow does:
//
//     void AboutIRF() { suiteui::runWindow<AboutManager>(kResourceModule, kWindow); }
//
// Init takes these steps in this order: names the procedure to the program's error object
// (taken now: a window keeps it while it runs); BeforeInit; takes the request where the window
// takes one; the class library's Init; sets the error object and the toolbar; clears the
// request and the response it took; adds the translator; keeps the position in the program's
// INI file; then the procedure's own set-up (SetUp: files, browse, history), opens the window,
// AfterOpen and the alerts. Kill closes the files that the window opened and gives the error
// object its procedure name back.
//
// Controls are looked up by equate once, in Init: control() throws for a misspelt equate,
// naming the equate and the window, so a test that opens each window finds it.
//
// A text the procedure puts into its window once the window has been translated (a title by
// the request, a version line, an action text) goes through translate() or setText(), so it
// is translated when the program's language file has it and collected when it does not, as
// the window's own texts are. Only the fixed text goes through them: the user's data is put
// in after it, so that the language file never collects a file name or a filter text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/translation/strwindowmanager.h"
#include "platform/abc/levels.h"
#include "platform/abc/toolbar.h"
#include "platform/abc/window_manager.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "platform/ui/window.h"
#include "suiteui/program_context.h"

namespace vx::abc {
class RelationManager;
}

namespace vx::suiteui {

class ProgramWindow : public engine::QZSTRWINDOWMANAGER {
public:
    // The procedure's window, loaded by the procedure.
    ProgramWindow(const ProgramContext& context, ui::Window& window, std::string procedure);
    // The window loaded here from its resource module and kept by the manager.
    ProgramWindow(const ProgramContext& context, std::string procedure, std::string_view module,
                  std::string_view window);
    using abc::WindowManager::Run;
    using engine::QZSTRWINDOWMANAGER::Open;

    // Runs the window; one that takes the program's request leaves its answer in the
    // program's response.
    void run();

    int Init() override;
    int Kill() override;
    // Translated as it opens, or before its first event, as the program's windows are.
    void Open() override;
    int Ask() override;

protected:
    // Between naming the procedure and the common steps (a set-up window reads its
    // preferences here); not Benign ends Init with that level.
    virtual int BeforeInit() { return abc::Benign; }
    // The procedure's set-up before the window opens; not Benign ends Init.
    virtual int SetUp() { return abc::Benign; }
    // Settings once the window is open.
    virtual void AfterOpen() {}

    // The control of `equate`; throws std::invalid_argument when the window has none.
    int control(std::string_view equate) const;
    // The same, 0 when the window has none (optional buttons).
    int feq(std::string_view equate) const { return w_.feq(equate); }
    // A control the base needs: control() or feq(), as the program looks them up.
    int requiredControl(std::string_view equate) const;
    // Opens a file through its relation manager; Kill closes it again.
    int openFile(abc::RelationManager* relation);

    // A fixed text of the program, through the program's translator: its translation, or the
    // text itself (collected for the language file) when there is none.
    std::string translate(std::string_view text) const;
    // Sets `property` of `control` (0: the window) to the fixed text `text`: translated now
    // when the window has been translated already, else as it stands, for the window's own
    // translation to take with its other texts.
    void setText(int control, std::string_view text, int property = ui::PROP_Text);

    const ProgramContext context_;

private:
    std::optional<ui::Window> ownWindow_; // the window loaded here

protected:
    ui::Window& w_;
    std::string procedure_;
    abc::ToolbarClass toolbar_;
    bool translated_ = true;       // the window goes through the program's translator
    bool takesRequest_;            // the window takes the program's request
    bool textsTranslated_ = false; // the window's own translation has run

private:
    abc::ErrorClass* errors_ = nullptr;
    std::string procedureBefore_; // the error object's procedure name as the window found it
    std::vector<abc::RelationManager*> opened_;
};

// A window procedure's steps: loads `window` of `module`, builds its manager over it (with
// `args` after the window) and runs it.
template <class Manager, class... Args>
void runWindow(std::string_view module, std::string_view window, Args&&... args) {
    ui::Window w = ui::loadWindow(module, window);
    Manager manager(w, std::forward<Args>(args)...);
    manager.run();
}

} // namespace vx::suiteui
