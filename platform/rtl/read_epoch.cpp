#include "platform/rtl/read_epoch.h"

#include <atomic>

namespace vx::rtl {
namespace {
std::atomic<std::uint64_t> epoch{1};
} // namespace

std::uint64_t readEpoch() {
    return epoch.load(std::memory_order_acquire);
}

void advanceReadEpoch() {
    epoch.fetch_add(1, std::memory_order_acq_rel);
}

} // namespace vx::rtl
