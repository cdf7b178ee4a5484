// The window definitions of the Environment Utility, one resource module a source module.
#pragma once

namespace vxev::resources {

void registerEnvP();
// Registers every module of the program (again: replaces them).
void registerAll();

} // namespace vxev::resources
