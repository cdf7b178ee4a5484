// The sample program as a translated application: at start the locale chooser offers
// English, German and French (the program's own string files, written into the working
// folder when missing); every window is translated through a control file as it opens; F2
// opens the control property editor on the window that has the focus.
#pragma once

#include <string>

namespace vx::sample {

inline constexpr int kEditKey = 113; // F2

// Writes the German and French string files into `folder` (when missing).
void writeLanguageFiles(const std::string& folder);
// The main procedure: the chooser, then the sample's frame, translated.
void translatedMain();

} // namespace vx::sample
