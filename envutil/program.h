// The Environment Utility `vxev`: its program (module table and main procedure) and the
// procedures the frame starts.
#pragma once

#include "platform/ui/program.h"

namespace vxev {

// The program as ui::runProgram runs it.
const vx::ui::Program& vxevProgram();

// Sets up the process's objects, runs the frame until it closes without a restart request,
// tears the objects down. Answers 0.
int MainProcedure();
// The restart loop: the frame is built again while G_RESTART is set when it closes.
void RunMainFrame();

// Window procedures.
void Main();               // the application frame
void OpenDictionaryFile(); // picks and opens the dictionary
void Splash();             // the start-up window, on its own thread
void EnvB();               // the environment browse, on its own thread
void CreateNlsFile();      // modal on the frame's thread
void BrowseDictionary();   // the dictionary browse, on its own thread
void UT_Setup();           // the setup window, on its own thread

} // namespace vxev
