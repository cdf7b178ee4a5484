// A small program on the window layer, driven end to end by the tests (and by any display
// given at run time): a frame with a menu, toolbar, timer and status bar; a browse of a
// queue in an MDI child on a thread of its own; a form opened from it; a message box.
#pragma once

#include <cstdint>

#include "platform/rtl/queue.h"
#include "platform/rtl/text.h"

namespace vx::ui::sample {

struct Item {
    rtl::String<20> name;
    std::int32_t quantity = 0;
    static constexpr auto fields() { return std::tuple(&Item::name, &Item::quantity); }
};

// The program's globals: shared by its threads, touched only under the run lock.
struct SampleData {
    rtl::Queue<Item> items;
    int changes = 0;
};
SampleData& data();

// Registers the program's windows (resource module "uisample").
void registerSampleResources();
// The main procedure: the frame, until it closes.
void sampleMain();

} // namespace vx::ui::sample
