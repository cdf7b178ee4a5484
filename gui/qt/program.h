// Runs a program with the Qt display: the GUI on the process's main thread, the program's
// main procedure as platform thread 1. Call it from main().
#pragma once

#include <functional>

#include "platform/ui/program.h"

namespace vx::qt {

// True when Qt has somewhere to show windows (an X or Wayland display, or a platform
// chosen with QT_QPA_PLATFORM).
bool displayAvailable();

// Shows the windows until the program's last platform thread ends; returns the exit code
// (0; 1 when a procedure failed; 2 when there is no display or the code page settings
// cannot be used, said on standard error).
int runProgram(int& argc, char** argv, std::function<void()> mainProcedure);
// The same for a program of the suite (ui::runProgram on thread 1); returns its exit status
// (1 when a procedure failed; 2 when there is no display or the code page settings cannot
// be used).
int runProgram(int& argc, char** argv, const ui::Program& program);

} // namespace vx::qt
