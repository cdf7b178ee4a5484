#include "platform/data/page_cache_memory.h"

#include <sqlite3.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace vx::data {
namespace {

// A 4 KiB page (every file the store creates) with SQLite's header and the B-tree's extra.
constexpr std::size_t kSlotBytes = 4096 + 512;
constexpr int kSmallestInSlot = 4096 + 1;
// Address space only: slots are touched as they are first used.
constexpr std::size_t kReservedBytes = std::size_t{1} << 30;

sqlite3_mem_methods heap; // SQLite's own allocator, for everything else

struct Block {
    std::uintptr_t base = 0;
    std::size_t used = 0; // bytes of slots handed out at least once
    void* free = nullptr; // freed slots, each holding the next
    std::mutex mutex;
};
// Never destroyed: a connection closed by a static destructor still frees into it.
Block& block = *new Block;

bool fitsSlot(int bytes) {
    return bytes >= kSmallestInSlot && static_cast<std::size_t>(bytes) <= kSlotBytes;
}

bool inBlock(const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    return block.base != 0 && at >= block.base && at - block.base < kReservedBytes;
}

void* takeSlot() {
    std::lock_guard lock(block.mutex);
    if (void* slot = block.free) {
        std::memcpy(&block.free, slot, sizeof(void*));
        return slot;
    }
    if (block.used + kSlotBytes > kReservedBytes) return nullptr;
    void* slot = reinterpret_cast<void*>(block.base + block.used);
    block.used += kSlotBytes;
    return slot;
}

void giveSlot(void* slot) {
    std::lock_guard lock(block.mutex);
    std::memcpy(slot, &block.free, sizeof(void*));
    block.free = slot;
}

void* allocate(int bytes) {
    if (fitsSlot(bytes))
        if (void* slot = takeSlot()) return slot;
    return heap.xMalloc(bytes);
}

void release(void* p) {
    if (inBlock(p))
        giveSlot(p);
    else
        heap.xFree(p);
}

int sizeOf(void* p) {
    return inBlock(p) ? static_cast<int>(kSlotBytes) : heap.xSize(p);
}

void* reallocate(void* p, int bytes) {
    if (!inBlock(p)) return heap.xRealloc(p, bytes);
    if (fitsSlot(bytes)) return p;
    void* moved = heap.xMalloc(bytes);
    if (!moved) return nullptr;
    std::memcpy(moved, p, std::min(kSlotBytes, static_cast<std::size_t>(bytes)));
    giveSlot(p);
    return moved;
}

int roundUp(int bytes) {
    return fitsSlot(bytes) ? static_cast<int>(kSlotBytes) : heap.xRoundup(bytes);
}

int initialise(void* data) {
    return heap.xInit(data);
}

void shutDown(void* data) {
    heap.xShutdown(data);
}

} // namespace

void usePageCacheMemory() {
    static const bool done = [] {
        if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &heap) != SQLITE_OK) return false;
        // Nothing here reads SQLite's memory counts: without them an allocation takes no
        // process-wide lock.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        void* p = mmap(nullptr, kReservedBytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p == MAP_FAILED) return false;
        // Advice only: without huge pages the block still works, a fault a page.
        madvise(p, kReservedBytes, MADV_HUGEPAGE);
        block.base = reinterpret_cast<std::uintptr_t>(p);
        static const sqlite3_mem_methods methods = {allocate, release,    reallocate, sizeOf,
                                                    roundUp,  initialise, shutDown,   nullptr};
        if (sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) != SQLITE_OK) {
            // SQLite was set up already and keeps its own allocator.
            block.base = 0;
            munmap(p, kReservedBytes);
            return false;
        }
        return true;
    }();
    (void)done;
}

} // namespace vx::data
