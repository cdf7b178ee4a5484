// The sample program of the window layer, shown with the Qt display as a translated
// application: a frame with a menu, toolbar, timer and status bar; a browse of a few items in
// an MDI child; a form; a message box. Started with a language file (and an environment and
// NLS file) it is translated by them; without one the locale chooser offers its own string
// files, and F2 opens the control property editor on a window.
#include <iostream>

#include "gui/qt/program.h"
#include "platform/rtl/date.h"
#include "program/language_file_sample.h"
#include "program/translated_sample.h"
#include "sample/sample.h"

int main(int argc, char** argv) {
    using namespace vx::ui;
    vx::sample::SampleFiles files;
    std::string error;
    if (!vx::sample::readSampleFiles(argc, argv, files, error)) {
        std::cerr << "vx_sample: " << error << "\n"
                  << "usage: vx_sample [--language FILE.ltf [--environment FILE.env] "
                     "[--nls FILE.nls]]\n";
        return 2;
    }
    sample::registerSampleResources();
    sample::fillItems();
    sample::addItem("Quinces", 2, 4.9, vx::rtl::DATE(1, 9, 2025));
    sample::addItem("Damsons", 11, 12.75, vx::rtl::DATE(2, 28, 2025));
    // The program's start-up makes the working folder current: the control file and the
    // language files live there.
    return vx::qt::runProgram(argc, argv, Program{"vx_sample", {}, [files] {
                                                      if (files.language.empty())
                                                          vx::sample::translatedMain();
                                                      else
                                                          vx::sample::languageFileMain(files);
                                                      return 0;
                                                  }});
}
