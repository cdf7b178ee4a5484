// The start-up every program of the suite shares.
//
// A program is its name, its module table and its main procedure. runProgram is the
// procedure that platform thread 1 runs on whichever display the program was started with
// (the Qt display from main(), the headless display under the test driver): it makes the
// working folder (folders.h) and makes it the current folder, so that nothing the program
// writes by a bare name lands in the folder the user started from; then it runs the module
// table, the run-time version check, the main procedure and the term routines (which HALT
// runs too, each once).
#pragma once

#include <functional>
#include <string>

#include "platform/rtl/startup.h"

namespace vx::ui {

struct Program {
    std::string name;
    rtl::ModuleTable modules;
    std::function<int()> main; // its answer is the program's exit status
    std::string minimumVersion = rtl::kRuntimeVersion;
};

// Runs the program on the calling platform thread; answers its exit status (1, after a
// message, when the working folder cannot be made).
int runProgram(const Program& program);

} // namespace vx::ui
