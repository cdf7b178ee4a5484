#include "platform/rtl/zeroed_block.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace vx::rtl {
namespace {
constexpr std::size_t kHugePage = 2u << 20;
// Below this the heap serves: a mapping costs system calls of its own.
constexpr std::size_t kMappedFrom = 64u << 10;
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
} // namespace

ZeroedBlock::ZeroedBlock(std::size_t bytes, bool populate) {
    if (bytes == 0) return;
    if (bytes < kMappedFrom) {
        data_ = std::calloc(1, bytes);
        if (!data_) throw std::bad_alloc();
        size_ = bytes;
        return;
    }
    // Whole huge pages, aligned to one, so the system can back the block with them. From
    // half a huge page up: one fault that clears a huge page costs less than the hundred and
    // more faults of small pages that filling the block would take (each 14 µs and more on a
    // virtual machine; 150 of them were a tenth of a LOAD of 10,000 entries).
    const std::size_t rounded = bytes < kHugePage / 2
                                    ? (bytes + 4095) / 4096 * 4096
                                    : (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* p = mmap(nullptr, rounded + kHugePage, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    auto at = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t aligned = (at + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > at) munmap(p, aligned - at);
    const std::uintptr_t end = at + rounded + kHugePage;
    if (end > aligned + rounded)
        munmap(reinterpret_cast<void*>(aligned + rounded), end - aligned - rounded);
    data_ = reinterpret_cast<void*>(aligned);
    size_ = rounded;
    mapped_ = true;
    // Advice only: without huge pages or populating the block still works, a fault a page.
    if (size_ >= kHugePage) madvise(data_, size_, MADV_HUGEPAGE);
    if (populate) madvise(data_, size_, MADV_POPULATE_WRITE);
}

ZeroedBlock::~ZeroedBlock() {
    release();
}

ZeroedBlock::ZeroedBlock(ZeroedBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

ZeroedBlock& ZeroedBlock::operator=(ZeroedBlock&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

void ZeroedBlock::release() {
    if (!data_) return;
    if (mapped_)
        munmap(data_, size_);
    else
        std::free(data_);
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

} // namespace vx::rtl
