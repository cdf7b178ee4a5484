// QZLOCKCT: locks a set of files with a bounded number of attempts. A failed round unlocks
// what it had locked before the next one, so the files end either all locked or none.
#pragma once

#include <memory>
#include <vector>

#include "platform/data/file.h"
#include "platform/rtl/types.h"

namespace vx::engine {

class QZLOCKCT {
public:
    struct Entry {
        data::File* FILE = nullptr;
        rtl::BYTE LOCKED = 0;
        rtl::BYTE OPENED = 0; // the file was open when CLOSEFILES closed it
    };

    QZLOCKCT() = default;
    virtual ~QZLOCKCT() = default;
    QZLOCKCT(const QZLOCKCT&) = delete;
    QZLOCKCT& operator=(const QZLOCKCT&) = delete;

    void INIT(rtl::LONG tries);
    void ADDFILE(data::File& file);
    // Closes every file, noting those that were open; answers 0.
    rtl::BYTE CLOSEFILES();
    // Up to TRIES rounds of locking every file in order, with no pause between them.
    // Answers 0 when all are locked, 1 when they could not be (then none is locked).
    rtl::BYTE LOCKFILES();
    // Unlocks the files locked, in order.
    virtual void RESET();
    // Reopens the files CLOSEFILES found open, unlocks, and drops the list.
    void KILL();

    rtl::LONG TRIES = 0;
    std::unique_ptr<std::vector<Entry>> LOCKEDQ;
};

} // namespace vx::engine
