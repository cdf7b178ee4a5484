// Program start-up and close-down through a module table.
//
// Each module has an init and a term routine and a priority (255 highest). Start-up runs
// the init routines by priority, highest first, equal priorities in table order, then checks
// the run-time version, then calls the main procedure. Close-down (at the end, or at HALT)
// runs the term routines in exactly the reverse order, once.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::rtl {

struct Module {
    int priority;
    std::function<void()> init;
    std::function<void()> term;
    std::string name;
};
using ModuleTable = std::vector<Module>;

// The run-time version this layer stands in for, and the lowest the programs accept.
inline constexpr const char* kRuntimeVersion = "5.506.0";
// True when version "a.b.c" is at least "x.y.z".
bool versionAtLeast(std::string_view version, std::string_view minimum);

// What runProgram returns when the code page settings cannot be used.
inline constexpr int kRefusedCodePage = 2;

// Lets a write that would take a file past the file-size limit (ulimit -f) fail with an
// error (EFBIG, reported as the file system's error, as a full disk is) instead of ending the
// process, so that the program can say so and keep what it holds. runProgram does it; a
// program that starts another way calls it first. Done once; calling it again costs nothing.
void continuePastFileSizeLimit();

// Checks the code page settings (codepage.h; when they cannot be used, shows the problem
// and returns kRefusedCodePage before anything has started), runs the init routines, the
// version check (when `minimumVersion` is given and the run-time is older, shows a message
// and skips the main procedure), the main procedure, then the term routines. Returns the
// main procedure's exit code (0 when skipped).
int runProgram(const ModuleTable& modules, const std::function<int()>& main,
               std::string_view minimumVersion = "5.506.0");
// Runs the term routines of the program started by runProgram that have not run yet (HALT
// calls it). Each term routine runs once: runProgram's own close-down then finds it done.
// An init routine that throws ends start-up: the modules already started close down and
// the exception goes on; so does one from the main procedure.
void runTermRoutines();

} // namespace vx::rtl
