// A small program on the window layer, driven end to end by the tests (and by any display
// given at run time): a frame with a menu, toolbar, timer and status bar; a browse of a
// queue in an MDI child on a thread of its own; a form opened from it; a message box.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/rtl/queue.h"
#include "platform/rtl/text.h"
#include "platform/ui/window.h"

namespace vx::ui::sample {

struct Item {
    rtl::String<20> name;
    std::int32_t quantity = 0;
    double price = 0;
    std::int32_t delivered = 0; // a date
    static constexpr auto fields() {
        return std::tuple(&Item::name, &Item::quantity, &Item::price, &Item::delivered);
    }
};

// The program's globals: shared by its threads, touched only under the run lock.
struct SampleData {
    rtl::Queue<Item> items;
    int changes = 0;
};
SampleData& data();
// The item queue made afresh with the three items the tests know: Apples 3, Pears 5, Plums 7.
void fillItems();
// An item added to the queue.
void addItem(std::string_view name, std::int32_t quantity, double price, std::int32_t delivered);

// What a program that translates its windows adds to them: `opened` runs as each window has
// opened (before its first event), `closing` before it closes; each window alerts `editKey`
// (0 none) and hands itself to `edit` when it is pressed; a fixed text the program puts into
// a window that is already open (a status text) goes through `translate`, the data after it.
// Unset: the windows and texts as they are.
struct WindowHooks {
    std::function<void(Window&, std::string_view procedure)> opened;
    std::function<void(Window&, std::string_view procedure)> closing;
    int editKey = 0;
    std::function<void(Window&, std::string_view procedure)> edit;
    std::function<std::string(std::string_view text)> translate;
};
WindowHooks& hooks();

// Registers the program's windows (resource module "uisample").
void registerSampleResources();
// The main procedure: the frame, until it closes.
void sampleMain();

} // namespace vx::ui::sample
