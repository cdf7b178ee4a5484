/*
 * Keeps translations in one growing byte area of 8-byte-aligned entries (head, key, replacement)
 * and indexes them with open-addressed KeySlots, whose refs are entry offsets in 8-byte units. put
 * appends an entry and queues its hash and ref in a ring of up to eight. The oldest queued entry
 * is placed only when the ring is full, and every reader calls settle first. A later put of the
 * same key takes the slot and clears the older entry's flags; rehash rebuilds the slots from the
 * area and skips such entries.
 */
#include "engine/translation/translationtable.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/rtl/text.h"

namespace vx::engine {

namespace {
// Folds the high 64 bits of the 128-bit product into the low 64 bits with xor.
std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
    __uint128_t r = static_cast<__uint128_t>(a) * b;
    return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
}
} // namespace

namespace {
// memcpy reads the bytes at any alignment into a word in the host's byte order.
std::uint64_t load64(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}
std::uint64_t load32(const char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}
} // namespace

std::uint64_t TranslationKeyHash::hash(std::string_view s, std::uint8_t type) {
    // Sixteen bytes a round in two independent lanes folded by 128-bit multiplication; the
    // last bytes read as one (overlapping) word, so that no byte-by-byte tail is needed.
    const char* p = s.data();
    const std::size_t n = s.size();
    // The seed takes in the length and the type, so equal bytes under another type start from
    // another state.
    std::uint64_t a = 0x9E3779B97F4A7C15ull ^ (n * 0x100 + type);
    std::uint64_t b = 0x243F6A8885A308D3ull;
    std::size_t i = 0;
    // The strict < leaves at least one byte for the tail code. For a 32-byte key: one round, then
    // the >8 branch folds bytes 16..23 into a, and bytes 24..31 become the tail.
    for (; i + 16 < n; i += 16) {
        a = mix(a ^ load64(p + i), 0xA0761D6478BD642Full);
        b = mix(b ^ load64(p + i + 8), 0xE7037ED1A0B428DBull);
    }
    std::uint64_t tail;
    if (n - i > 8) {
        a = mix(a ^ load64(p + i), 0xA0761D6478BD642Full);
        tail = load64(p + n - 8);
    } else if (n >= 8) {
        // When n-i is 8 or less and n is at least 8, the last eight bytes are read, overlapping
        // bytes a round already took.
        tail = load64(p + n - 8);
    } else if (n >= 4) {
        // Two 4-byte reads that may overlap: for n=5 they are bytes 0..3 and 1..4.
        tail = load32(p) << 32 | load32(p + n - 4);
    } else if (n > 0) {
        // The first, middle and last bytes: for n=1 the same byte is taken three times.
        tail = std::uint64_t{static_cast<unsigned char>(p[0])} << 16 |
               std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8 |
               static_cast<unsigned char>(p[n - 1]);
    } else {
        tail = 0;
    }
    b = mix(b ^ tail, 0x8EBC6AF09C88C6E3ull);
    return mix(a ^ b, 0x589965CC75374CC3ull);
}

namespace {

std::uint64_t hashOf(std::string_view key, std::uint8_t type) {
    return TranslationKeyHash::hash(key, type);
}

bool sameKey(const TranslationEntry& e, std::string_view key, std::uint8_t type) {
    // Type and length are checked first, so the byte comparisons below only run on keys of equal
    // length.
    if (e.type != type || e.keyLength != key.size()) return false;
    // Eight bytes at a time, the last eight (overlapping) last: no call for a short key.
    const char* a = e.keyBytes();
    const char* b = key.data();
    const std::size_t n = key.size();
    // A zero length returns true without reading either pointer.
    if (n < 8) return n == 0 || std::memcmp(a, b, n) == 0;
    // Stops before the last word. For n=12, bytes 0..7 are compared, then the final compare covers
    // bytes 4..11.
    for (std::size_t i = 0; i + 8 < n; i += 8)
        if (load64(a + i) != load64(b + i)) return false;
    return load64(a + n - 8) == load64(b + n - 8);
}

} // namespace

std::size_t TranslationTable::slotOf(std::string_view key, std::uint8_t type,
                                     std::uint64_t hash) const {
    return slots_.probe(hash, [&](std::uint32_t ref) { return sameKey(*entryAt(ref), key, type); });
}

const TranslationTable::Entry* TranslationTable::find(std::string_view text,
                                                      std::uint8_t type) const {
    // Places the queued puts so that they can be found.
    settle();
    if (slots_.used() == 0) return nullptr;
    const std::string_view key = lookupKey(text);
    const std::size_t i = slotOf(key, type, hashOf(key, type));
    // A zero tag marks the empty slot the probe stopped at, so the key is absent.
    return slots_.tag(i) ? entryAt(slots_.ref(i)) : nullptr;
}

TranslationTable::Entry* TranslationTable::find(std::string_view text, std::uint8_t type) {
    return const_cast<Entry*>(std::as_const(*this).find(text, type));
}

TranslationTable::Entry* TranslationTable::lookUpSettled(std::string_view text, std::uint8_t type,
                                                         Miss& miss) {
    miss = Miss{};
    // Only a table with no slots skips hashing. An allocated but empty table still hashes, so the
    // miss carries the hash.
    if (slots_.count() == 0) return nullptr;
    const std::string_view key = lookupKey(text);
    const std::uint64_t hash = hashOf(key, type);
    miss.hash = hash;
    miss.hashed = true;
    // The ref is fetched beside the tags: a hit waits for memory once for both.
    slots_.prefetch(hash);
    const std::size_t i = slotOf(key, type, hash);
    return slots_.tag(i) ? entryAt(slots_.ref(i)) : nullptr;
}

void TranslationTable::rehash(std::size_t slotCount) {
    // Placing the queued puts first gives up the older entries they replace, so the scan below
    // skips those.
    settle();
    slots_.reset(slotCount);
    // The live entries, in the order they were added: the area is read once from end to end.
    for (std::size_t at = 0; at < textSize_;) {
        const Entry& e = *reinterpret_cast<const Entry*>(text_ + at);
        // append starts every entry on an 8-byte boundary, so at/8 is its ref.
        const auto ref = static_cast<std::uint32_t>(at / 8);
        // The walk moves past given-up entries too; their heads keep their lengths.
        at += entryBytes(e);
        if (!e.translated()) continue;
        const std::uint64_t hash = hashOf(key(e), e.type);
        // emptyFrom does no key comparison; after settle every live key is distinct, and count_
        // stays the same.
        slots_.take(slots_.emptyFrom(hash), hash, ref);
    }
}

void TranslationTable::reserveText(std::size_t bytes) {
    if (bytes <= textBlock_.size()) return;
    // Grows at least twofold. Offsets stay valid, but Entry pointers into the old block do not.
    rtl::ZeroedBlock block(std::max(bytes, textBlock_.size() * 2));
    if (textSize_) std::memcpy(block.data(), text_, textSize_);
    textBlock_ = std::move(block);
    text_ = static_cast<char*>(textBlock_.data());
}

void TranslationTable::reserve(std::size_t entries, std::size_t textBytes) {
    const std::size_t slotCount = KeySlots::slotsFor(slots_.used() + pendingCount_ + entries);
    if (slotCount > slots_.count()) rehash(slotCount);
    // Each entry has its head and is aligned to 8 bytes.
    reserveText(textSize_ + textBytes + entries * (sizeof(Entry) + 7));
}

std::uint32_t TranslationTable::append(const Entry& head, std::string_view key,
                                       std::string_view replacement, std::size_t padding) {
    const std::size_t bytes = sizeof(Entry) + key.size() + replacement.size() + padding;
    // Rounds up to a multiple of 8: a textSize_ of 13 gives 16.
    const std::size_t at = (textSize_ + 7) & ~std::size_t{7};
    const std::size_t end = at + bytes;
    // A ref is a 32-bit count of 8-byte units, so anything past UINT32_MAX*8 bytes cannot be
    // addressed, and the call throws.
    if (end > std::size_t{UINT32_MAX} * 8)
        throw std::length_error("translation table text area full");
    reserveText(std::max<std::size_t>(end, 4096));
    char* out = text_ + at;
    std::memcpy(out, &head, sizeof head);
    out += sizeof head;
    if (!key.empty()) std::memcpy(out, key.data(), key.size());
    if (!replacement.empty()) std::memcpy(out + key.size(), replacement.data(), replacement.size());
    std::memset(out + key.size() + replacement.size(), ' ', padding);
    textSize_ = end;
    return static_cast<std::uint32_t>(at / 8);
}

TranslationTable::Entry& TranslationTable::setReplacement(Entry& e, std::string_view replacement) {
    // Cut to 65535 bytes, the most replacementLength can hold.
    if (replacement.size() > UINT16_MAX) replacement = replacement.substr(0, UINT16_MAX);
    // The same length is overwritten in place: the slot, the ref and the caller's reference stay
    // as they were.
    if (replacement.size() == e.replacementLength) {
        std::memcpy(e.replacementBytes(), replacement.data(), replacement.size());
        return e;
    }
    // Another length: the entry goes to the end of the area, and its slot points there.
    settle();
    // The key is copied because append may move the area, leaving a view into it pointing at the
    // old block.
    const std::string key(this->key(e));
    const std::size_t i = slotOf(key, e.type, hashOf(key, e.type));
    Entry head = e;
    head.replacementLength = static_cast<std::uint16_t>(replacement.size());
    // The offset is taken before append, because after a move &e no longer lies inside the area.
    const auto offset = static_cast<std::uint32_t>((reinterpret_cast<char*>(&e) - text_) / 8);
    const std::uint32_t at = append(head, key, replacement, 0);
    // The old copy's flags are cleared through its offset, so rehash will skip it.
    entryAt(offset)->flags = 0; // given up
    slots_.setRef(i, at);
    return *entryAt(at);
}

void TranslationTable::put(std::string_view text, std::uint8_t type, std::string_view replacement,
                           char lookupHotKey, char replacementHotKey, std::size_t padding) {
    // Replacement and padding must fit 16 bits together, so the replacement is cut first: with
    // padding 10, a 65530-byte replacement becomes 65525.
    if (replacement.size() + padding > UINT16_MAX)
        replacement =
            replacement.substr(0, UINT16_MAX - std::min<std::size_t>(padding, UINT16_MAX));
    padding = std::min<std::size_t>(padding, UINT16_MAX - replacement.size());
    // Grows before appending, counting the queued puts as placed: 64 slots at first, then twice as
    // many each time.
    if (slots_.full(pendingCount_ + 1)) rehash(slots_.count() == 0 ? 64 : slots_.count() * 2);
    const std::string_view key = lookupKey(text);
    Entry head;
    head.flags = Entry::kTranslated;
    head.keyLength = static_cast<std::uint8_t>(key.size());
    head.type = type;
    // The stored length includes the padding blanks, so replacement() returns them too.
    head.replacementLength = static_cast<std::uint16_t>(replacement.size() + padding);
    head.lookupHotKey = lookupHotKey;
    head.replacementHotKey = replacementHotKey;
    const std::uint64_t hash = hashOf(key, type);
    const std::uint32_t at = append(head, key, replacement, padding);
    // The entry waits a few puts for its slot, fetched meanwhile: filling a table larger than
    // the caches then waits for memory once for several entries, not once an entry.
    slots_.prefetch(hash, true);
    // The ring is full: the oldest queued entry is placed now, which frees its place in the ring.
    if (pendingCount_ == kPendingPuts) {
        place(pending_[pendingFirst_].hash, pending_[pendingFirst_].ref);
        pendingFirst_ = (pendingFirst_ + 1) % kPendingPuts;
        --pendingCount_;
    }
    pending_[(pendingFirst_ + pendingCount_) % kPendingPuts] = {hash, at};
    ++pendingCount_;
}

// Const because settle calls it; slots_ and count_ are mutable.
void TranslationTable::place(std::uint64_t hash, std::uint32_t at) const {
    Entry& e = *entryAt(at);
    const std::size_t i = slotOf(key(e), e.type, hash);
    if (!slots_.tag(i)) {
        slots_.take(i, hash, at);
        ++count_;
        return;
    }
    // The key is already placed: the older entry is given up, the count stays the same, and the
    // slot moves to the newer entry.
    entryAt(slots_.ref(i))->flags = 0; // given up
    slots_.setRef(i, at);
}

void TranslationTable::settlePending() const {
    // In the order put: a later entry of the same key replaces an earlier one.
    for (; pendingCount_ > 0; --pendingCount_) {
        place(pending_[pendingFirst_].hash, pending_[pendingFirst_].ref);
        pendingFirst_ = (pendingFirst_ + 1) % kPendingPuts;
    }
}

void TranslationTable::put(std::string_view text, std::uint8_t type,
                           const Translation& translation) {
    // hotKeyOf reduces each hot key to one character, and no padding is added.
    put(text, type, translation.replacement, hotKeyOf(translation.lookupHotKey),
        hotKeyOf(translation.replacementHotKey));
}

void TranslationTable::clear() {
    // After this, every ref and Entry pointer from before is invalid. The queued puts go with the
    // area.
    textBlock_ = {};
    text_ = nullptr;
    textSize_ = 0;
    slots_.release();
    count_ = 0;
    pendingCount_ = pendingFirst_ = 0;
}

std::vector<TranslationKey> TranslationTable::keys() const {
    std::vector<TranslationKey> out;
    settle();
    out.reserve(count_);
    forEach([&](const Entry& e) { out.push_back({std::string(key(e)), e.type}); });
    // Keys are unique after settle, so the text-then-type order has no ties.
    std::sort(out.begin(), out.end(), [](const TranslationKey& a, const TranslationKey& b) {
        if (a.source != b.source) return a.source < b.source;
        return a.type < b.type;
    });
    return out;
}

} // namespace vx::engine
