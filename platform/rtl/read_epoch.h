// A process-wide count of the moments after which data read ahead may be out of date: every
// write to a keyed file through any handle of the process, and every time a platform thread
// gives up the run lock (ACCEPT, YIELD, a modal dialog), when other threads and programs get
// their turn. A reader that keeps rows read ahead keeps them only while the count is the one
// it read them under.
#pragma once

#include <cstdint>

namespace vx::rtl {

std::uint64_t readEpoch();
void advanceReadEpoch();

} // namespace vx::rtl
