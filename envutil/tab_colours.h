// The tab colouring of the program's sheets: tabs alternately teal and aqua, the selected
// tab's caption bold and black on no fill, a tab left behind back to its own colours.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/window.h"

namespace vxev {

class TabColours {
public:
    // The sheet's tabs get their colours now; `sheet` is the sheet's control number.
    void Init(vx::ui::Window& w, int sheet);
    // After the sheet's new selection: marks the chosen tab.
    void TakeNewSelection();

private:
    vx::ui::Window* w_ = nullptr;
    int sheet_ = 0;
    std::vector<int> tabs_;
};

} // namespace vxev
