// The standard progress window of a process: a thermometer, a line above it for the
// process's own text, a line below for the percentage done and a Cancel button. The equates
// ("?Progress:Thermometer", "?Progress:UserString", "?Progress:PctText", "?Progress:Cancel")
// are what the process procedures look up. Each module keeps its own module and window name,
// as its procedure loads the window by them.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/resource.h"

namespace vx::resources {

// The window's controls; `percentText` is the percentage line's text before the first step.
inline std::vector<ui::ControlSpec> progressControls(std::string percentText) {
    using namespace ui;
    return {
        progress().equate("?Progress:Thermometer").at(15, 15, 111, 12),
        string("").equate("?Progress:UserString").at(0, 3, 141, 10),
        string(std::move(percentText)).equate("?Progress:PctText").at(0, 30, 141, 10),
        button("Cancel").equate("?Progress:Cancel").at(45, 42, 50, 15),
    };
}

// The window at its design size, centred, with the timer that drives the process.
inline ui::WindowSpec progressWindow(std::string name, std::string title, std::string percentText) {
    return ui::window(std::move(name), std::move(title))
        .at(0, 0, 142, 59)
        .center()
        .timer(1)
        .controls(progressControls(std::move(percentText)));
}

} // namespace vx::resources
