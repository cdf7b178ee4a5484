// The sample program of the window layer, shown with the Qt display: a frame with a menu,
// toolbar, timer and status bar; a browse of a few items in an MDI child; a form; a
// message box.
#include "gui/qt/program.h"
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
    return vx::qt::runProgram(argc, argv, sample::sampleMain);
}
