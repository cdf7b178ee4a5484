// The window pattern of the program's procedures, written once: a window manager that names
// its procedure for error messages, reports through the global error object, is translated
// through the program's translator, keeps its position in vxev.INI under the procedure's
// name, and opens and closes the relations it was given. Each window states only what
// differs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "envutil/data_module.h"
#include "platform/abc/window_manager.h"
#include "platform/ui/window.h"

namespace vxev {

class ProgramWindow : public vx::abc::WindowManager {
public:
    ProgramWindow(vx::ui::Window& w, std::string procedure,
                  std::vector<vx::abc::RelationManager*> relations = {})
        : w_(w), procedure_(std::move(procedure)), relations_(std::move(relations)) {}
    using WindowManager::Run;

    int Init() override;
    int Kill() override;

protected:
    // Between opening the relations and opening the window: fields, components, the request.
    virtual int Setup() { return vx::abc::Benign; }
    // After the window opened.
    virtual void Opened() {}
    int feq(std::string_view equate) const { return w_.feq(equate); }

    vx::ui::Window& w_;
    std::string procedure_;
    bool translated_ = true; // the window goes through the program's translator

private:
    std::vector<vx::abc::RelationManager*> relations_;
    std::size_t opened_ = 0;
};

// An update form of one file: takes the global request, answers through the global
// response, primes the record, shows "View Record" in view mode (where OK only closes).
class ProgramForm : public ProgramWindow {
public:
    ProgramForm(vx::ui::Window& w, std::string procedure, vx::abc::RelationManager& file,
                std::vector<vx::abc::RelationManager*> relations = {});
    using ProgramWindow::Run;
    int Init() override;
    int Run() override;
    int TakeAccepted() override;

protected:
    // The window's title by request ("Adding a Errors Record"); blank keeps the title.
    std::string recordName_;
};

} // namespace vxev
