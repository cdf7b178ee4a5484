// A window that works through a file with a process on its timer and shows how far it is in the
// standard progress controls ("?Progress:Thermometer", "?Progress:PctText"). The derived
// window owns the process (its own TakeRecord), says when to start it and what ends the window.
#pragma once

#include <string>
#include <string_view>

#include "platform/abc/process_class.h"
#include "suiteui/program_window.h"

namespace vx::data {
class Key;
}

namespace vx::suiteui {

class ProcessWindow : public ProgramWindow {
public:
    // `process` is the derived window's; it is only kept here until then.
    ProcessWindow(const ProgramContext& context, ui::Window& window, std::string procedure,
                  abc::ProcessClass& process);
    // The process is ended before the window's files are closed.
    int Kill() override;

protected:
    // The process over `file` (opened already) in `key` order through `filter`, its progress
    // shown in the window.
    void setUpProcess(abc::RelationManager& file, const data::Key& key, std::string_view filter);
    // One timer tick's share of the records; false once the pass has ended (no record left,
    // or one that ended the run).
    bool cycle();

private:
    abc::ProcessClass& process_;
};

} // namespace vx::suiteui
