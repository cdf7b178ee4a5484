// The sample program of the window layer, shown with the Qt display as a translated
// application: the locale chooser at start; a frame with a menu, toolbar, timer and status
// bar; a browse of a few items in an MDI child; a form; a message box; F2 opens the control
// property editor on a window.
#include "gui/qt/program.h"
#include "program/translated_sample.h"
#include "sample/sample.h"

int main(int argc, char** argv) {
    using namespace vx::ui;
    sample::registerSampleResources();
    auto& items = sample::data().items;
    for (auto [name, quantity] :
         {std::pair{"Apples", 3}, {"Pears", 5}, {"Plums", 7}, {"Quinces", 2}, {"Damsons", 11}}) {
        items.buffer.name = name;
        items.buffer.quantity = quantity;
        items.ADD();
    }
    // The program's start-up makes the working folder current: the control file and the
    // language files live there.
    return vx::qt::runProgram(argc, argv, Program{"vx_sample", {}, [] {
                                                      vx::sample::translatedMain();
                                                      return 0;
                                                  }});
}
