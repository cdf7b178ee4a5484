// The sample program as an application that the user's own files translate, named on its
// command line: a language file (made by the source manager from the sample's sources and
// translated in the Translation Assistant), an environment file and an NLS file (both made
// by the Environment Utility). Every window is translated as it opens, its pictures turned
// into the locale's; the program's own texts go through the same engine; message boxes take
// their buttons from the environment; what the language file lacks is added to it when the
// program ends.
#pragma once

#include <string>

namespace vx::sample {

struct SampleFiles {
    std::string language;    // a language file (*.ltf); none: the locale chooser's string files
    std::string environment; // an environment file (*.env); none: the run-time's own
    std::string nls;         // an NLS file (*.nls); none: the system's locale (VX_LCID, LANG)
};

// Reads "--language FILE", "--environment FILE" and "--nls FILE"; other arguments are left to
// the display. False, with `error` saying why, for an option it does not know, one without
// its file, a file that does not exist, or an environment or NLS file without a language file.
bool readSampleFiles(int argc, char** argv, SampleFiles& files, std::string& error);

// The main procedure with a language file: the sample's frame, translated by it.
void languageFileMain(const SampleFiles& files);

} // namespace vx::sample
