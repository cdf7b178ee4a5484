// The module table of a shared library: its init routines run when the library is loaded,
// its term routines when it is unloaded, in exactly the reverse order, once.
//
// A library defines its objects first and one LibraryModules object last in the same file,
// so that loading runs once the objects exist and unloading runs before they go. The
// libraries of a process unload in the reverse order of their loading when the loading
// thread's run-time state (its error state, its per-thread record buffers) begins to go at
// process end, ahead of that state: a term routine may still read and write files. A library
// loaded by a worker thread therefore unloads when that thread ends.
//
// The steps of loading and unloading are recorded in one process-wide list, so a test can
// compare the order across the data library and the procedure libraries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/startup.h"

namespace vx::rtl {

class LibraryModules {
public:
    // Runs the init routines: by priority, highest first, equal priorities in table order.
    explicit LibraryModules(const ModuleTable& table);
    ~LibraryModules();
    LibraryModules(const LibraryModules&) = delete;
    LibraryModules& operator=(const LibraryModules&) = delete;

    // Runs the term routines not run yet, in the reverse order of their init routines.
    void unload();
    bool loaded() const { return !terms_.empty(); }

private:
    std::vector<std::function<void()>> terms_;
};

// Records a step of a library's load or unload, and passes it to the observer.
void recordLibraryStep(std::string_view step);
// The steps recorded so far (unload steps too, while the process still runs).
const std::vector<std::string>& librarySteps();
// Called with each step as it is recorded; null for none. Unload steps run when the
// process ends, after the streams may be gone: an observer writes with write(2).
void setLibraryStepObserver(void (*observer)(std::string_view step));

} // namespace vx::rtl
