// The program entry's main procedure and the restart loop of the frame.
#include "envutil/program.h"

#include "envutil/data_module.h"
#include "platform/ui/dialogs.h"
#include "resources/vxev/vxev_resources.h"

namespace vxev {

const vx::ui::Program& vxevProgram() {
    static const vx::ui::Program program{
        "vxev", {{100, [] { resources::registerAll(); }, [] {}, "vxev resources"}}, [] {
            return MainProcedure();
        }};
    return program;
}

int MainProcedure() {
    vx::ui::HELPFILE("VXEV.HLP");
    globalErrors().Init();
    InitDataModule();
    translator().Init();
    fuzzyObject().Init();
    fuzzyObject().SetOption(1, true);
    fuzzyObject().SetOption(2, false);
    iniObject().Init(kIniFile);
    RunMainFrame();
    iniObject().Kill();
    fuzzyObject().Kill();
    translator().Kill();
    KillDataModule();
    globalErrors().Kill();
    return 0;
}

void RunMainFrame() {
    G_RESTART = 1;
    while (G_RESTART == 1) {
        G_RESTART = 0;
        Main();
    }
}

} // namespace vxev
