// The slots of an open-addressing hash table over texts kept elsewhere: a 1-byte tag of each
// key's hash in one array and where its entry lies in another. A probe that meets no key of
// its tag reads the tags alone: those of 100,000 keys take 133 KB, which stays in the
// processor's own cache. A probe compares sixteen tags at a time; one key in 255 of another
// tag shares it, so a miss rarely reads an entry.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/rtl/zeroed_block.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vx::engine {

class KeySlots {
public:
    // Never 0, which marks an empty slot.
    static std::uint8_t tagOf(std::uint64_t hash) {
        const auto tag = static_cast<std::uint8_t>(hash >> 56);
        return tag ? tag : 1;
    }
    // The low half of the hash chooses the home slot, for any number of slots.
    std::size_t homeOf(std::uint64_t hash) const {
        return static_cast<std::size_t>((hash & 0xFFFFFFFFu) * count_ >> 32);
    }
    std::size_t next(std::size_t i) const { return i + 1 == count_ ? 0 : i + 1; }

    std::size_t count() const { return count_; }
    std::size_t used() const { return used_; }
    // At most three quarters are taken.
    bool full(std::size_t more) const { return (used_ + more) * 4 > count_ * 3; }
    // Room for `keys` keys at three quarters full.
    static std::size_t slotsFor(std::size_t keys) {
        return std::max<std::size_t>(64, keys * 4 / 3 + 1); // at least a group
    }

    std::uint8_t tag(std::size_t i) const { return tags_[i]; }
    std::uint32_t ref(std::size_t i) const { return refs_[i]; }
    void setRef(std::size_t i, std::uint32_t ref) { refs_[i] = ref; }
    void take(std::size_t i, std::uint64_t hash, std::uint32_t ref) {
        tags_[i] = tagOf(hash);
        // The first group's tags are repeated after the last slot, so that a group read from
        // any slot on needs no wrap.
        if (i < kGroup) tags_[count_ + i] = tags_[i];
        refs_[i] = ref;
        ++used_;
    }

    // The slot of a key: from the key's home on, `same(ref)` is asked of each slot of the
    // key's tag until it holds or an empty slot is met. Returns the slot where it held, or
    // that empty slot (tag 0), where the key would go.
    template <class Same> std::size_t probe(std::uint64_t hash, Same&& same) const {
        const std::uint8_t tag = tagOf(hash);
        std::size_t i = homeOf(hash);
#if defined(__SSE2__)
        const __m128i wanted = _mm_set1_epi8(static_cast<char>(tag));
        const __m128i none = _mm_setzero_si128();
        for (;;) {
            const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tags_ + i));
            const unsigned empty =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(group, none)));
            unsigned match =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(group, wanted)));
            if (empty) match &= (empty & (0u - empty)) - 1; // only those before the empty slot
            for (; match; match &= match - 1) {
                const std::size_t k = wrap(i + static_cast<std::size_t>(__builtin_ctz(match)));
                if (same(refs_[k])) return k;
            }
            if (empty) return wrap(i + static_cast<std::size_t>(__builtin_ctz(empty)));
            i = wrap(i + kGroup);
        }
#else
        for (;; i = next(i)) {
            if (tags_[i] == 0 || (tags_[i] == tag && same(refs_[i]))) return i;
        }
#endif
    }
    // The first empty slot from the key's home on (for keys known to be new).
    std::size_t emptyFrom(std::uint64_t hash) const {
        std::size_t i = homeOf(hash);
        while (tags_[i]) i = next(i);
        return i;
    }
    void prefetch(std::uint64_t hash, bool forWriting = false) const {
        const std::size_t i = homeOf(hash);
        if (forWriting) {
            __builtin_prefetch(&tags_[i], 1);
            __builtin_prefetch(&refs_[i], 1);
        } else {
            __builtin_prefetch(&tags_[i]);
            __builtin_prefetch(&refs_[i]);
        }
    }

    // `slotCount` empty slots (their pages made at once: they are written all over soon).
    void reset(std::size_t slotCount) {
        const std::size_t tagBytes =
            ((slotCount + kGroup) * sizeof(std::uint8_t) + 63) & ~std::size_t{63};
        block_ = rtl::ZeroedBlock(tagBytes + slotCount * sizeof(std::uint32_t), true);
        tags_ = static_cast<std::uint8_t*>(block_.data());
        refs_ = reinterpret_cast<std::uint32_t*>(static_cast<char*>(block_.data()) + tagBytes);
        count_ = slotCount;
        used_ = 0;
    }
    void release() {
        *this = KeySlots();
    }

private:
    static constexpr std::size_t kGroup = 16;
    std::size_t wrap(std::size_t i) const {
        return i >= count_ ? i - count_ : i;
    }

    rtl::ZeroedBlock block_;
    std::uint8_t* tags_ = nullptr;
    std::uint32_t* refs_ = nullptr;
    std::size_t count_ = 0;
    std::size_t used_ = 0;
};

} // namespace vx::engine
