#include "procedures/import/offered_entries.h"

#include <algorithm>
#include <functional>

namespace vxsmp {

namespace {
// A small file's import starts small; the table doubles as it fills.
constexpr std::size_t kFirstSlots = 1 << 10;
} // namespace

void OfferedEntries::place(const Slot& entry) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = entry.hash & mask;
    while (slots_[i].length != 0) i = (i + 1) & mask;
    slots_[i] = entry;
}

bool OfferedEntries::firstOffer(std::string_view type, std::string_view text) {
    if (count_ >= kMostEntries) clear();
    if (slots_.size() < 2 * (count_ + 1)) {
        std::vector<Slot> old(std::max(kFirstSlots, slots_.size() * 2));
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.length != 0) place(s);
    }
    const std::size_t start = texts_.size();
    texts_.append(type).append(1, '\0').append(text);
    const std::string_view entry = std::string_view(texts_).substr(start);
    const std::uint64_t hash = std::hash<std::string_view>{}(entry);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.length == 0) {
            slot = {hash, static_cast<std::uint32_t>(start),
                    static_cast<std::uint32_t>(entry.size())};
            ++count_;
            return true;
        }
        if (slot.hash == hash && slot.length == entry.size() &&
            std::string_view(texts_).substr(slot.offset, slot.length) == entry) {
            texts_.resize(start); // held already: the copy goes again
            return false;
        }
    }
}

void OfferedEntries::clear() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    texts_.clear();
    count_ = 0;
}

} // namespace vxsmp
