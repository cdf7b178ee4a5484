/*
 * Records missed look-ups in one byte string of entries, each a 3-byte head followed by the key,
 * found through KeySlots that map a key's hash to its entry's offset. An add only queues the hash
 * and key. settle, run at 64 queued texts and before every read, grows the slots when needed,
 * reserves room, and appends each queued key not yet recorded.
 */
#include "engine/translation/missingtexts.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/rtl/text.h"

namespace vx::engine {

void MissingTexts::add(std::string_view text, std::uint8_t type, std::string_view hotKey) {
    const std::string_view key = lookupKey(text);
    queue(TranslationKeyHash::hash(key, type), key, type, hotKeyOf(hotKey));
}

void MissingTexts::add(const TranslationTable::Miss& miss, std::string_view text, std::uint8_t type,
                       std::string_view hotKey) {
    const std::string_view key = lookupKey(text);
    // The table's hash is reused only when it computed one; otherwise the key is hashed here with
    // the same function that insertion uses.
    queue(miss.hashed ? miss.hash : TranslationKeyHash::hash(key, type), key, type,
          hotKeyOf(hotKey));
}

void MissingTexts::queue(std::uint64_t hash, std::string_view key, std::uint8_t type, char hotKey) {
    queued_.push_back({hash, static_cast<std::uint32_t>(queuedKeys_.size()),
                       static_cast<std::uint8_t>(key.size()), type, hotKey});
    queuedKeys_.append(key);
    if (queued_.size() == kBatch) settle();
}

MissingTexts::Head MissingTexts::headAt(std::uint32_t ref) const {
    Head head;
    // Entries start at any byte offset, so the head is copied out rather than read in place.
    std::memcpy(&head, entries_.data() + ref, sizeof head);
    return head;
}

std::string_view MissingTexts::keyAt(std::uint32_t ref) const {
    return {entries_.data() + ref + sizeof(Head), headAt(ref).keyLength};
}

std::size_t MissingTexts::slotOf(std::string_view key, std::uint8_t type,
                                 std::uint64_t hash) const {
    return slots_.probe(
        hash, [&](std::uint32_t ref) { return headAt(ref).type == type && keyAt(ref) == key; });
}

void MissingTexts::grow(std::size_t keys) {
    // The slots are sized for twice the keys so growth comes seldom; hashes are not stored, so
    // each entry is hashed again from its key and type.
    slots_.reset(KeySlots::slotsFor(keys * 2));
    for (std::size_t at = 0; at < entries_.size();) {
        const auto ref = static_cast<std::uint32_t>(at);
        const Head head = headAt(ref);
        const std::uint64_t hash = TranslationKeyHash::hash(keyAt(ref), head.type);
        // Recorded keys are distinct, so the first empty slot is enough with no comparison.
        slots_.take(slots_.emptyFrom(hash), hash, ref);
        at += sizeof(Head) + head.keyLength;
    }
}

void MissingTexts::settle() {
    if (queued_.empty()) return;
    if (slots_.count() == 0 || slots_.full(queued_.size())) grow(count_ + queued_.size());
    // This counts as if every queued key were new: its bytes plus one head each.
    const std::size_t needed = entries_.size() + queuedKeys_.size() + queued_.size() * sizeof(Head);
    if (needed > UINT32_MAX) throw std::length_error("too many missing texts");
    if (needed > entries_.capacity()) entries_.reserve(std::max(needed, entries_.capacity() * 2));
    // Three passes, each fetching what the next one reads: the home slots, then the entry of
    // the first key of the same tag (most often the text itself, recorded before).
    for (const Queued& q : queued_) slots_.prefetch(q.hash);
    for (const Queued& q : queued_) {
        // Answering true stops the probe at the first slot of the key's tag, after one entry
        // prefetch.
        slots_.probe(q.hash, [&](std::uint32_t ref) {
            __builtin_prefetch(entries_.data() + ref);
            return true;
        });
    }
    for (const Queued& q : queued_) {
        const std::string_view key(queuedKeys_.data() + q.keyAt, q.keyLength);
        const std::size_t i = slotOf(key, q.type, q.hash);
        // A taken slot means the key was found, even one appended earlier in this same batch.
        if (slots_.tag(i)) continue; // recorded already: the first hot key stays
        const auto ref = static_cast<std::uint32_t>(entries_.size());
        const Head head{q.keyLength, q.type, q.hotKey};
        entries_.append(reinterpret_cast<const char*>(&head), sizeof head);
        entries_.append(key);
        slots_.take(i, q.hash, ref);
        ++count_;
    }
    queued_.clear();
    queuedKeys_.clear();
}

bool MissingTexts::contains(std::string_view text, std::uint8_t type) const {
    settle();
    // When nothing is recorded, the slots may not be allocated yet, so they are not probed.
    if (count_ == 0) return false;
    const std::string_view key = lookupKey(text);
    return slots_.tag(slotOf(key, type, TranslationKeyHash::hash(key, type))) != 0;
}

void MissingTexts::clear() {
    entries_ = {};
    slots_.release();
    count_ = 0;
    queued_.clear();
    queuedKeys_.clear();
}

std::vector<MissingText> MissingTexts::sorted() const {
    settle();
    std::vector<MissingText> out;
    out.reserve(count_);
    for (std::size_t at = 0; at < entries_.size();) {
        const auto ref = static_cast<std::uint32_t>(at);
        const Head head = headAt(ref);
        out.push_back({std::string(keyAt(ref)), std::string(1, head.hotKey), head.type});
        at += sizeof(Head) + head.keyLength;
    }
    // Entries are sorted by key, then type; the hot key takes no part.
    std::sort(out.begin(), out.end(), [](const MissingText& a, const MissingText& b) {
        if (a.source != b.source) return a.source < b.source;
        return a.type < b.type;
    });
    return out;
}

} // namespace vx::engine
