/*
 * Keeps translations and untranslated texts in one open-addressed hash table keyed by the clipped
 * start of a source text and an entry type. Entries live back to back in one growing text area,
 * 8-byte aligned, and slots hold a 16-bit tag beside a 32-bit ref that packs the entry's offset in
 * 8-byte units with a translated bit and a missing bit. put appends an entry but places it in a
 * slot only a few puts later, through a small ring drained by place and settle; every reader
 * settles first so a just-put key is found. lookUp stamps a Miss with the table's generation, and
 * recordMiss reuses that probe only while no insert, put or rehash has changed the generation,
 * buffering doubtful cases for compareMisses. MissingTexts is a view over the same table through
 * the missing bit.
 */
#include "engine/translationtable.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/rtl/text.h"

namespace vx::engine {

// Every path that stores or finds a key goes through this, so a text longer than kLookupWidth is
// known by its first kLookupWidth bytes, clipped.
std::string_view lookupKey(std::string_view text) {
    return rtl::clipped(text.substr(0, std::min(text.size(), kLookupWidth)));
}

namespace {
// The full 128-bit product is folded by XORing its halves, so high bits of the product still reach
// the result.
std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
    __uint128_t r = static_cast<__uint128_t>(a) * b;
    return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
}
} // namespace

std::size_t TranslationKeyHash::hash(std::string_view s, std::uint8_t type) {
    // Eight bytes at a time, folded by 128-bit multiplication.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ (s.size() * 0x100 + type);
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        h = mix(h ^ w, 0xA0761D6478BD642Full);
    }
    std::uint64_t tail = 0;
    // The 0 to 7 remaining bytes go into a zeroed word: a 20-byte key takes two full words at 0
    // and 8 and a 4-byte tail.
    std::memcpy(&tail, s.data() + i, s.size() - i);
    h = mix(h ^ tail, 0xE7037ED1A0B428DBull);
    return static_cast<std::size_t>(mix(h, 0x8EBC6AF09C88C6E3ull));
}

namespace {

// The low half chooses the home slot, the high bits give the tag.
std::uint64_t hashOf(std::string_view key, std::uint8_t type) {
    return TranslationKeyHash::hash(key, type);
}

// A blank or empty hot key becomes ' ', otherwise its first character is kept.
char hotKeyOf(std::string_view hotKey) {
    return rtl::clipped(hotKey).empty() ? ' ' : hotKey[0];
}

} // namespace

// Type and length are compared before the bytes; an empty key has nothing to compare.
bool TranslationTable::sameKey(const Entry& e, std::string_view key, std::uint8_t type) {
    return e.type == type && e.keyLength == key.size() &&
           (key.empty() || std::memcmp(e.keyBytes(), key.data(), key.size()) == 0);
}

// Linear probing from the home slot; the loop ends only at an empty slot or one holding this key.
std::size_t TranslationTable::slotOf(std::string_view key, std::uint8_t type,
                                     std::uint64_t hash) const {
    const std::uint16_t tag = tagOf(hash);
    for (std::size_t i = homeOf(hash);; i = nextSlot(i)) {
        if (tags_[i] == 0 || (tags_[i] == tag && sameKey(*entryAt(refs_[i]), key, type))) return i;
    }
}

const TranslationTable::Entry* TranslationTable::find(std::string_view text,
                                                      std::uint8_t type) const {
    // probe settles pending puts and misses and so needs a non-const table; only entries with a
    // translation are returned.
    const Entry* e = const_cast<TranslationTable*>(this)->probe(text, type);
    return e && e->translated() ? e : nullptr;
}

TranslationTable::Entry* TranslationTable::find(std::string_view text, std::uint8_t type) {
    return const_cast<Entry*>(std::as_const(*this).find(text, type));
}

TranslationTable::Entry* TranslationTable::probe(std::string_view text, std::uint8_t type) {
    // Pending puts are placed and pending misses compared first, so the probe sees every earlier
    // call.
    settle();
    compareMisses();
    if (used_ == 0) return nullptr;
    const std::string_view key = lookupKey(text);
    const std::size_t i = slotOf(key, type, hashOf(key, type));
    return tags_[i] ? entryAt(refs_[i]) : nullptr;
}

TranslationTable::Entry* TranslationTable::lookUp(std::string_view text, std::uint8_t type,
                                                  Miss& miss) {
    settle();
    miss = Miss{};
    miss.table = this;
    miss.generation = generation_;
    // Without slots the miss stays unprobed, and recordMiss then does a full insert.
    if (slotCount_ == 0) return nullptr;
    const std::string_view key = lookupKey(text);
    const std::uint64_t hash = hashOf(key, type);
    const std::uint16_t tag = tagOf(hash);
    miss.hash = hash;
    miss.probed = true;
    std::size_t i = homeOf(hash);
    // The ref is fetched beside the tag: a hit waits for memory once for both.
    __builtin_prefetch(&refs_[i]);
    for (;; i = nextSlot(i)) {
        const std::uint16_t t = tags_[i];
        if (t == 0) {
            // The key is absent; the empty slot is where recordMiss may put it without probing
            // again.
            miss.emptySlot = i;
            return nullptr;
        }
        if (t != tag) continue;
        const std::uint32_t ref = refs_[i];
        if (!(ref & kSlotTranslated)) {
            // Most likely the key itself, recorded missing: compared only when a miss is to be
            // recorded. A translation further on is another key's (a key has one slot).
            if (!miss.candidate) {
                miss.candidate = true;
                miss.candidateAt = ref & kOffsetMask;
            }
            continue;
        }
        Entry* e = entryAt(ref);
        // Only a translated entry of this exact key and type is a hit.
        if (sameKey(*e, key, type)) return e;
    }
}

void TranslationTable::recordMiss(const Miss& miss, std::string_view text, std::uint8_t type,
                                  char hotKey) {
    const std::string_view key = lookupKey(text);
    // A miss from another table, an older generation or no probe no longer describes the slots, so
    // the key is inserted the long way.
    if (miss.table != this || miss.generation != generation_ || !miss.probed) {
        addMissing(key, type, hotKey);
        return;
    }
    if (miss.candidate) {
        // Fetched now, compared with a few others later.
        __builtin_prefetch(entryAt(miss.candidateAt));
        pendingMisses_.push_back({miss.candidateAt, static_cast<std::uint32_t>(pendingKeys_.size()),
                                  static_cast<std::uint8_t>(key.size()), type, hotKey});
        pendingKeys_.append(key);
        // Buffered misses are compared in batches of kPendingMisses, after the prefetches have had
        // time to land.
        if (pendingMisses_.size() == kPendingMisses) compareMisses();
        return;
    }
    // No key of its tag on the way: new, and its slot is where the probe ended.
    if (full(1)) {
        addMissing(key, type, hotKey);
        return;
    }
    Entry head;
    head.keyLength = static_cast<std::uint8_t>(key.size());
    head.type = type;
    head.flags = Entry::kMissing;
    head.missingHotKey = hotKey;
    const std::uint32_t at = append(head, key, {}, 0);
    tags_[miss.emptySlot] = tagOf(miss.hash);
    // emptySlot is still empty because the generation is unchanged since the probe.
    refs_[miss.emptySlot] = at | kSlotMissing;
    ++used_;
    ++missingCount_;
    // Any other outstanding Miss now falls back to a full insert.
    ++generation_;
}

void TranslationTable::compareMisses() {
    if (pendingMisses_.empty()) return;
    // The list is taken first: recording one may rehash, which compares nothing pending.
    std::vector<PendingMiss> misses;
    misses.swap(pendingMisses_);
    std::string keys;
    keys.swap(pendingKeys_);
    for (const PendingMiss& m : misses) {
        const std::string_view key(keys.data() + m.keyAt, m.keyLength);
        const Entry& candidate = *entryAt(m.candidateAt);
        // The candidate may be another key of the same tag, or given up since, in which case
        // addMissingNow probes again.
        if (sameKey(candidate, key, m.type) && candidate.missing()) continue; // recorded already
        addMissingNow(key, m.type, m.hotKey);
    }
    // The storage is kept for the next ones.
    misses.clear();
    keys.clear();
    // The emptied vectors are swapped back only if nothing was buffered meanwhile, so their
    // capacity is reused.
    if (pendingMisses_.empty()) {
        pendingMisses_.swap(misses);
        pendingKeys_.swap(keys);
    }
}

void TranslationTable::rehash(std::size_t slots) {
    settle();
    // The tag array is rounded up to 64 bytes so the refs start on a fresh line: 100 slots take
    // 200 tag bytes, rounded to 256.
    const std::size_t tagBytes = (slots * sizeof(std::uint16_t) + 63) & ~std::size_t{63};
    rtl::ZeroedBlock block(tagBytes + slots * sizeof(std::uint32_t), true); // written all over
    slotBlock_ = std::move(block);
    tags_ = static_cast<std::uint16_t*>(slotBlock_.data());
    refs_ = reinterpret_cast<std::uint32_t*>(static_cast<char*>(slotBlock_.data()) + tagBytes);
    slotCount_ = slots;
    used_ = 0;
    // Rehashing moves slots, so outstanding Miss objects become stale.
    ++generation_;
    // The live entries, in the order they were added: the area is read once from end to end.
    for (std::size_t at = 0; at < textSize_;) {
        const Entry& e = *reinterpret_cast<const Entry*>(text_ + at);
        const auto ref = static_cast<std::uint32_t>(at / 8);
        at += entryBytes(e);
        // Entries given up by place or setReplacement have no flags and are not reinserted; their
        // bytes stay in the text area.
        if (!(e.flags & (Entry::kTranslated | Entry::kMissing))) continue;
        const std::uint64_t hash = hashOf(key(e), e.type);
        std::size_t i = homeOf(hash);
        while (tags_[i]) i = nextSlot(i);
        tags_[i] = tagOf(hash);
        refs_[i] = ref | slotBits(e);
        ++used_;
    }
}

// The area at least doubles and the used bytes are copied; refs are offsets and survive the move,
// but pointers into the old area do not.
void TranslationTable::reserveText(std::size_t bytes) {
    if (bytes <= textBlock_.size()) return;
    rtl::ZeroedBlock block(std::max(bytes, textBlock_.size() * 2));
    if (textSize_) std::memcpy(block.data(), text_, textSize_);
    textBlock_ = std::move(block);
    text_ = static_cast<char*>(textBlock_.data());
}

void TranslationTable::reserve(std::size_t entries, std::size_t textBytes) {
    // At most three slots in four are used: 300 new entries on an empty table ask for 401 slots,
    // and never fewer than 64.
    const std::size_t slots = std::max<std::size_t>(64, (used_ + entries) * 4 / 3 + 1);
    if (slots > slotCount_) rehash(slots);
    // Each entry has its head and is aligned to 8 bytes.
    reserveText(textSize_ + textBytes + entries * (sizeof(Entry) + 7));
}

// Entries start on 8-byte boundaries so a ref is the offset over 8: a text size of 13 puts the
// entry at 16, ref 2; an offset beyond kOffsetMask units throws length_error.
std::uint32_t TranslationTable::append(const Entry& head, std::string_view key,
                                       std::string_view replacement, std::size_t padding) {
    const std::size_t at = (textSize_ + 7) & ~std::size_t{7};
    const std::size_t end = at + sizeof(Entry) + key.size() + replacement.size() + padding;
    if (end > std::size_t{kOffsetMask} * 8)
        throw std::length_error("translation table text area full");
    // The first area is at least 4096 bytes.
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
    // The stored length is 16-bit, so longer replacements are cut to 65535 bytes.
    if (replacement.size() > UINT16_MAX) replacement = replacement.substr(0, UINT16_MAX);
    if (replacement.size() == e.replacementLength) {
        std::memcpy(e.replacementBytes(), replacement.data(), replacement.size());
        return e;
    }
    // Another length: the entry goes to the end of the area, and its slot points there.
    settle();
    // The key is copied because append may move the text area and leave a view of it dangling; for
    // the same reason the entry is reached again by offset.
    const std::string key(this->key(e));
    const std::size_t i = slotOf(key, e.type, hashOf(key, e.type));
    Entry head = e;
    head.replacementLength = static_cast<std::uint16_t>(replacement.size());
    const std::uint32_t offset =
        static_cast<std::uint32_t>(reinterpret_cast<char*>(&e) - text_) / 8;
    const std::uint32_t at = append(head, key, replacement, 0);
    entryAt(offset)->flags = 0; // given up
    // The slot keeps its tag and its translated and missing bits, and only its offset changes.
    refs_[i] = at | (refs_[i] & ~kOffsetMask);
    return *entryAt(at);
}

void TranslationTable::put(std::string_view text, std::uint8_t type, std::string_view replacement,
                           char lookupHotKey, char replacementHotKey, std::size_t padding) {
    // Replacement and padding together must fit the 16-bit length: a 65535-byte replacement with
    // padding 1 is cut to 65534.
    if (replacement.size() + padding > UINT16_MAX)
        replacement =
            replacement.substr(0, UINT16_MAX - std::min<std::size_t>(padding, UINT16_MAX));
    padding = std::min<std::size_t>(padding, UINT16_MAX - replacement.size());
    // Entries still waiting in the ring count toward the load, and rehash settles them before the
    // slots are rebuilt.
    if (full(pendingCount_ + 1)) rehash(slotCount_ == 0 ? 64 : slotCount_ * 2);
    const std::string_view key = lookupKey(text);
    Entry head;
    head.flags = Entry::kTranslated;
    head.keyLength = static_cast<std::uint8_t>(key.size());
    head.type = type;
    head.replacementLength = static_cast<std::uint16_t>(replacement.size() + padding);
    head.lookupHotKey = lookupHotKey;
    head.replacementHotKey = replacementHotKey;
    const std::uint64_t hash = hashOf(key, type);
    const std::uint32_t at = append(head, key, replacement, padding);
    // The entry waits a few puts for its slot, fetched meanwhile: filling a table larger than
    // the caches then waits for memory once for several entries, not once an entry.
    __builtin_prefetch(&tags_[homeOf(hash)], 1);
    __builtin_prefetch(&refs_[homeOf(hash)], 1);
    // When the ring is full its oldest entry is placed to make room, keeping placements in put
    // order.
    if (pendingCount_ == kPendingPuts) {
        place(pending_[pendingFirst_].hash, pending_[pendingFirst_].ref);
        pendingFirst_ = (pendingFirst_ + 1) % kPendingPuts;
        --pendingCount_;
    }
    pending_[(pendingFirst_ + pendingCount_) % kPendingPuts] = {hash, at};
    ++pendingCount_;
    ++generation_;
}

// An empty slot takes a new key; otherwise the new entry replaces the old one under the same key,
// and count_ grows only when the old one had no translation, so it counts translated keys.
void TranslationTable::place(std::uint64_t hash, std::uint32_t at) const {
    Entry& e = *entryAt(at);
    const std::size_t i = slotOf(key(e), e.type, hash);
    if (!tags_[i]) {
        ++used_;
        ++count_;
        tags_[i] = tagOf(hash);
        refs_[i] = at | kSlotTranslated;
        return;
    }
    Entry& old = *entryAt(refs_[i]);
    if (!old.translated()) ++count_;
    // A missing text recorded under the key stays recorded.
    e.flags |= old.flags & Entry::kMissing;
    e.missingHotKey = old.missingHotKey;
    old.flags = 0; // given up
    refs_[i] = at | slotBits(e);
}

void TranslationTable::settle() const {
    // In the order put: a later entry of the same key replaces an earlier one.
    for (; pendingCount_ > 0; --pendingCount_) {
        place(pending_[pendingFirst_].hash, pending_[pendingFirst_].ref);
        pendingFirst_ = (pendingFirst_ + 1) % kPendingPuts;
    }
}

// The Translation's hot keys are reduced to one character each by hotKeyOf.
void TranslationTable::put(std::string_view text, std::uint8_t type,
                           const Translation& translation) {
    put(text, type, translation.replacement, hotKeyOf(translation.lookupHotKey),
        hotKeyOf(translation.replacementHotKey));
}

void TranslationTable::clear() {
    // Recorded missing texts are collected before all memory is dropped and added back afterwards,
    // so clearing keeps them.
    compareMisses();
    std::vector<std::pair<TranslationKey, char>> missing;
    if (missingCount_) missing = missingSorted();
    textBlock_ = {};
    text_ = nullptr;
    textSize_ = 0;
    slotBlock_ = {};
    tags_ = nullptr;
    refs_ = nullptr;
    slotCount_ = 0;
    used_ = 0;
    count_ = 0;
    missingCount_ = 0;
    pendingCount_ = pendingFirst_ = 0;
    ++generation_;
    for (const auto& [key, hotKey] : missing) addMissingNow(key.source, key.type, hotKey);
}

bool TranslationTable::addMissing(std::string_view text, std::uint8_t type, char hotKey) {
    // Buffered misses are compared first so they are recorded in the order they arrived.
    compareMisses();
    return addMissingNow(lookupKey(text), type, hotKey);
}

// Returns false when the key is already missing, keeping its first hot key; a translated entry of
// the key is flagged in place, otherwise a new missing-only entry is added.
bool TranslationTable::addMissingNow(std::string_view key, std::uint8_t type, char hotKey) {
    settle();
    if (full(1)) rehash(slotCount_ == 0 ? 64 : slotCount_ * 2);
    const std::uint64_t hash = hashOf(key, type);
    const std::size_t i = slotOf(key, type, hash);
    if (tags_[i] && entryAt(refs_[i])->missing()) return false;
    ++generation_;
    if (!tags_[i]) {
        Entry head;
        head.keyLength = static_cast<std::uint8_t>(key.size());
        head.type = type;
        const std::uint32_t at = append(head, key, {}, 0);
        tags_[i] = tagOf(hash);
        refs_[i] = at;
        ++used_;
    }
    Entry& e = *entryAt(refs_[i]);
    e.flags |= Entry::kMissing;
    e.missingHotKey = hotKey;
    refs_[i] |= kSlotMissing;
    ++missingCount_;
    return true;
}

bool TranslationTable::containsMissing(std::string_view text, std::uint8_t type) const {
    const Entry* e = const_cast<TranslationTable*>(this)->probe(text, type);
    return e && e->missing();
}

void TranslationTable::clearMissing() {
    compareMisses();
    if (missingCount_ == 0) return;
    settle();
    missingCount_ = 0;
    ++generation_;
    // missingCount_ is already 0, so clear() has nothing to add back.
    if (count_ == 0) return clear(); // nothing else kept: give the memory back
    for (std::size_t i = 0; i < slotCount_; ++i) {
        if (!(refs_[i] & kSlotMissing)) continue;
        // Entries that were only missing keep their slots with no flags until a rehash drops them.
        entryAt(refs_[i])->flags &= ~Entry::kMissing;
        refs_[i] &= ~kSlotMissing;
    }
}

namespace {
bool keyLess(const TranslationKey& a, const TranslationKey& b) {
    if (a.source != b.source) return a.source < b.source;
    return a.type < b.type;
}
} // namespace

// Only slots with the missing bit are collected, then sorted by source and type.
std::vector<std::pair<TranslationKey, char>> TranslationTable::missingSorted() const {
    compareMisses();
    settle();
    std::vector<std::pair<TranslationKey, char>> out;
    out.reserve(missingCount_);
    for (std::size_t i = 0; i < slotCount_; ++i) {
        if (!(refs_[i] & kSlotMissing)) continue;
        const Entry& e = *entryAt(refs_[i]);
        out.push_back({{std::string(key(e)), e.type}, e.missingHotKey});
    }
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return keyLess(a.first, b.first); });
    return out;
}

std::vector<TranslationKey> TranslationTable::keys() const {
    std::vector<TranslationKey> out;
    settle();
    // count_ counts translated keys, so it sizes the result.
    out.reserve(count_);
    forEach([&](const Entry& e) { out.push_back({std::string(key(e)), e.type}); });
    std::sort(out.begin(), out.end(), keyLess);
    return out;
}

// Adds with a full probe; the hot key is reduced to one character.
void MissingTexts::add(std::string_view text, std::uint8_t type, std::string_view hotKey) {
    table_->addMissing(text, type, hotKeyOf(hotKey));
}

// Reuses the probe of a lookUp through its Miss.
void MissingTexts::add(const TranslationTable::Miss& miss, std::string_view text, std::uint8_t type,
                       std::string_view hotKey) {
    table_->recordMiss(miss, text, type, hotKeyOf(hotKey));
}

bool MissingTexts::contains(std::string_view text, std::uint8_t type) const {
    return table_->containsMissing(text, type);
}

void MissingTexts::clear() {
    table_->clearMissing();
}

std::vector<MissingText> MissingTexts::sorted() const {
    std::vector<MissingText> out;
    out.reserve(table_->missingCount());
    for (auto& [key, hotKey] : table_->missingSorted())
        out.push_back({std::move(key.source), std::string(1, hotKey), key.type});
    return out;
}

} // namespace vx::engine
