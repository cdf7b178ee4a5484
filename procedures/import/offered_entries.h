// The entries an import has already offered to its target (entry type and text), so that a
// literal met again costs no second trip to the file. A set of at most a fixed number of
// entries: when full it starts again empty, so memory stays bounded whatever the sources
// hold; an entry offered again after that is refused by the file's key as before.
//
// Flat rather than a node per entry: the texts follow one another in one buffer and the
// table holds their hashes and places, so that an import of hundreds of thousands of
// literals allocates nothing per literal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "procedures/common/export.h"

namespace vxsmp {

class VXSM_EXPORT OfferedEntries {
public:
    // True the first time (since the set was last emptied) the entry is offered.
    bool firstOffer(std::string_view type, std::string_view text);
    void clear();
    std::size_t size() const { return count_; }

    // Entries held before the set starts again empty.
    static constexpr std::size_t kMostEntries = 1 << 16;

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t offset = 0; // in texts_
        std::uint32_t length = 0; // 0: empty slot (an entry holds at least its separator)
    };
    void place(const Slot& entry);
    std::vector<Slot> slots_; // a power of two, at most half full
    std::string texts_;       // type, a 0 byte, text; one after another
    std::size_t count_ = 0;
};

} // namespace vxsmp
