/*
 * Holds a list of files to be locked together. ADDFILE, or INIT with its try count, fills the
 * list. CLOSEFILES finds which files are open. LOCKFILES locks them in rounds, and RESET undoes a
 * partial round. KILL reopens the files found open and drops the list.
 */
#include "engine/lookup/lock.h"

#include "platform/rtl/error.h"

namespace vx::engine {

void QZLOCKCT::INIT(rtl::LONG tries) {
    LOCKEDQ = std::make_unique<std::vector<Entry>>();
    TRIES = tries;
}

void QZLOCKCT::ADDFILE(data::File& file) {
    if (!LOCKEDQ) LOCKEDQ = std::make_unique<std::vector<Entry>>();
    LOCKEDQ->push_back({&file, 0, 0});
}

rtl::BYTE QZLOCKCT::CLOSEFILES() {
    if (!LOCKEDQ) return 0;
    for (auto& e : *LOCKEDQ) {
        e.FILE->OPEN(data::mode::ReadWrite | data::mode::DenyWrite);
        // An OPEN failing with IsOpenErr is how a file that is already open is recognized.
        e.OPENED = rtl::ERRORCODE() == rtl::IsOpenErr ? 1 : 0;
        e.FILE->CLOSE();
    }
    return 0;
}

rtl::BYTE QZLOCKCT::LOCKFILES() {
    if (!LOCKEDQ) return 0;
    for (rtl::LONG round = 0; round < TRIES; ++round) {
        bool failed = false;
        for (auto& e : *LOCKEDQ) {
            e.FILE->LOCK();
            if (rtl::ERRORCODE()) {
                failed = true;
                break;
            }
            e.LOCKED = 1;
        }
        if (!failed) return 0;
        RESET();
    }
    // With TRIES of 0 or less no round runs, so a non-empty list answers 1.
    return LOCKEDQ->empty() ? 0 : 1;
}

void QZLOCKCT::RESET() {
    if (!LOCKEDQ) return;
    for (auto& e : *LOCKEDQ) {
        // Files are locked in list order, so the locked ones come first and the first unlocked
        // entry ends the run.
        if (!e.LOCKED) break;
        e.FILE->UNLOCK();
        e.LOCKED = 0;
    }
}

void QZLOCKCT::KILL() {
    if (!LOCKEDQ) return;
    for (auto& e : *LOCKEDQ)
        if (e.OPENED) e.FILE->OPEN(data::mode::ReadWrite | data::mode::DenyNone);
    RESET();
    LOCKEDQ.reset();
}

} // namespace vx::engine
