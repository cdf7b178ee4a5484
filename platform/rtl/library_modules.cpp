// Loading and unloading a library's module table, and the process-wide step list.
#include "platform/rtl/library_modules.h"

#include <algorithm>
#include <numeric>

#include "platform/rtl/error.h"

namespace vx::rtl {

namespace {

std::vector<std::string>& steps() {
    static std::vector<std::string> list;
    return list;
}
void (*observer)(std::string_view) = nullptr;

// The libraries the calling thread loaded, in loading order; they unload, last first, when
// the thread's own state begins to go.
struct UnloadAtThreadEnd {
    std::vector<LibraryModules*> libraries;
    ~UnloadAtThreadEnd() {
        while (!libraries.empty()) {
            LibraryModules* library = libraries.back();
            libraries.pop_back();
            library->unload();
        }
    }
};

UnloadAtThreadEnd& unloadAtThreadEnd() {
    thread_local UnloadAtThreadEnd guard;
    return guard;
}

} // namespace

LibraryModules::LibraryModules(const ModuleTable& table) {
    std::vector<std::size_t> order(table.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return table[a].priority > table[b].priority;
    });
    for (std::size_t i : order) {
        if (table[i].init) table[i].init();
        terms_.push_back(table[i].term ? table[i].term : [] {});
    }
    // The thread's error state exists before the guard, so it goes after it.
    clearError();
    unloadAtThreadEnd().libraries.push_back(this);
}

LibraryModules::~LibraryModules() {
    unload();
}

void LibraryModules::unload() {
    while (!terms_.empty()) {
        auto term = std::move(terms_.back());
        terms_.pop_back();
        term();
    }
}

void recordLibraryStep(std::string_view step) {
    steps().emplace_back(step);
    if (observer) observer(step);
}

const std::vector<std::string>& librarySteps() {
    return steps();
}

void setLibraryStepObserver(void (*o)(std::string_view)) {
    observer = o;
}

} // namespace vx::rtl
