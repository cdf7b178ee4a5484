// A zero-filled block of memory for a large in-memory table (an engine's translations). A
// big block is mapped from the system untouched and asks for huge pages, so that filling
// 100,000 entries costs a few page faults instead of thousands; a small one comes from the
// heap.
#pragma once

#include <cstddef>

namespace vx::rtl {

class ZeroedBlock {
public:
    ZeroedBlock() = default;
    // Throws std::bad_alloc when the memory cannot be had. `populate`: the whole block will
    // be written soon (a hash table), so its pages are made at once rather than a fault each.
    explicit ZeroedBlock(std::size_t bytes, bool populate = false);
    ~ZeroedBlock();
    ZeroedBlock(ZeroedBlock&& other) noexcept;
    ZeroedBlock& operator=(ZeroedBlock&& other) noexcept;
    ZeroedBlock(const ZeroedBlock&) = delete;
    ZeroedBlock& operator=(const ZeroedBlock&) = delete;

    void* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    void release();
    void* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};

} // namespace vx::rtl
