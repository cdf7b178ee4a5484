// Where SQLite keeps the pages of its caches. A batch of 100,000 ADDs fills some thousands of
// cache pages; from the heap each is a page fault of its own (about 20 µs on these machines,
// a fifth of the batch's time), faulted again once the heap has shrunk. Here an allocation of
// a cache page's size comes from one block of address space reserved for the process: slots
// are used from its start as needed, a freed one is used again and never given back, and the
// block asks for huge pages, a fault per 2 MiB. Nothing is touched before it is used, so a
// program that reads a small file costs no more memory than before. Every other allocation,
// and pages once the block is full, come from SQLite's own allocator as before.
#pragma once

namespace vx::data {

// Puts the block under SQLite's allocations and turns SQLite's memory counts off (nothing
// reads them); called before any connection is opened. Does nothing after the first call, or
// where SQLite is already in use (it keeps its own allocator then).
void usePageCacheMemory();

} // namespace vx::data
