// The command-line run of vxsm: a named project's file list imported into its language file
// without a window, as the project browse's "&Create Language File" does after its form.
//
//     vxsm --run-project NAME
//
// Progress (one line a row) goes to `out`, what went wrong to `err`. The exit status is 0
// when every row's file was read and every entry stored (duplicates are no fault), 1 when a
// file could not be read, an entry could not be stored or the run could not start, 2 when
// there is no project of that name.
#pragma once

#include <ostream>
#include <string_view>

namespace vx::host {

int runProjectBatch(std::string_view project, std::ostream& out, std::ostream& err);

// The command line's own part of main(): with "--run-project NAME" among the arguments,
// `handled` is set and the run's exit status answered; otherwise the program shows its
// windows.
int runCommandLine(int argc, char** argv, bool& handled);

} // namespace vx::host
