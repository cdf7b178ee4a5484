// What the WindowView's source files share: not for other code.
#pragma once

namespace vx::qt {

// While the view changes its own widgets, their signals are not the user's input.
struct QuietBlock {
    explicit QuietBlock(int& counter) : counter_(counter) { ++counter_; }
    ~QuietBlock() { --counter_; }
    QuietBlock(const QuietBlock&) = delete;
    QuietBlock& operator=(const QuietBlock&) = delete;
    int& counter_;
};

} // namespace vx::qt
