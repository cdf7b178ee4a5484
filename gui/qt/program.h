// Runs a program with the Qt display: the GUI on the process's main thread, the program's
// main procedure as platform thread 1. Call it from main().
#pragma once

#include <functional>

namespace vx::qt {

// True when Qt has somewhere to show windows (an X or Wayland display, or a platform
// chosen with QT_QPA_PLATFORM).
bool displayAvailable();

// Shows the windows until the program's last platform thread ends; returns the exit code
// (0; 1 when a procedure failed, 2 when there is no display).
int runProgram(int& argc, char** argv, std::function<void()> mainProcedure);

} // namespace vx::qt
