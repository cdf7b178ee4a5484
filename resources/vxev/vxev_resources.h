// The window definitions of the Environment Utility, one resource module a source module.
#pragma once

namespace vxev::resources {

void registerEnvP();
void registerFrame();
void registerSplash();
void registerEnvironmentForm();
void registerEnvironmentBrowse();
void registerErrorWindows();
void registerNlsWindow();
void registerSetupWindow();
void registerDictionaryWindows();
// Registers every module of the program (again: replaces them).
void registerAll();

} // namespace vxev::resources
