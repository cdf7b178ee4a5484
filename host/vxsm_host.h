// The source manager's host program: it sets the program folder and the forms' action texts,
// reads the preferences and the database paths, loads the interface-language file into VXTrn
// once every procedure library is loaded, counts the log-on, and shows its frame with a menu
// item for every entry procedure of the libraries (each runs on a thread of its own). When the
// setup window closes the frame to apply a new interface language, the frame is built again
// in that language; a plain Exit ends the program.
#pragma once

#include "platform/ui/program.h"

namespace vx::host {

// The program for runProgram (headless under the tests, Qt from main()).
ui::Program vxsmProgram();

} // namespace vx::host
