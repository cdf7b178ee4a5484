// The in-memory table of translations an engine looks texts up in, and the list of texts
// it looked up and did not find.
//
// A key is a text's first 255 characters with trailing blanks not counting, and an entry
// type (0 for the string engine, which has none): an exact, case-sensitive comparison.
// Lookups are hash look-ups; the entries can also be walked in key order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/zeroed_block.h"

namespace vx::engine {

inline constexpr std::size_t kLookupWidth = 255;

// The part of a text that is its key.
std::string_view lookupKey(std::string_view text);

struct TranslationKey {
    std::string source; // lookupKey of the text
    std::uint8_t type = 0;
    bool operator==(const TranslationKey&) const = default;
};

struct TranslationKeyView {
    std::string_view source;
    std::uint8_t type = 0;
};

struct TranslationKeyHash {
    using is_transparent = void;
    std::size_t operator()(const TranslationKey& k) const { return hash(k.source, k.type); }
    std::size_t operator()(const TranslationKeyView& k) const { return hash(k.source, k.type); }
    static std::size_t hash(std::string_view s, std::uint8_t type);
};

struct TranslationKeyEqual {
    using is_transparent = void;
    template <class A, class B> bool operator()(const A& a, const B& b) const {
        return a.type == b.type && std::string_view(a.source) == std::string_view(b.source);
    }
};

// A translation as it is added: the replacement text and its hot keys (one character each,
// blank or empty for none).
struct Translation {
    std::string replacement; // as stored (the typed engine keeps a spare blank for the marker)
    std::string lookupHotKey;
    std::string replacementHotKey;
};

// One entry as the table keeps it: an 8-byte head, then its key bytes, then its replacement,
// one after the other in the table's text area, so that a look-up that found the slot reads
// one stretch of memory.
//
// A key can also be recorded as looked up and not found (the engine's missing texts share its
// table), so that one probe answers a hit and a miss already recorded.
struct TranslationEntry {
    static constexpr std::uint8_t kTranslated = 1;
    static constexpr std::uint8_t kMissing = 2;
    // The typed engine has put the hot-key marker into the replacement.
    static constexpr std::uint8_t kMarked = 4;

    std::uint16_t replacementLength = 0;
    std::uint8_t keyLength = 0;
    std::uint8_t type = 0;
    char lookupHotKey = ' '; // blank: none
    char replacementHotKey = ' ';
    // kTranslated, kMissing, kMarked; none: a key kept for nothing, or an entry given up for
    // a later one of its key
    std::uint8_t flags = 0;
    char missingHotKey = ' '; // the lookup hot key recorded with a missing text
    bool translated() const { return flags & kTranslated; }
    bool missing() const { return flags & kMissing; }
    bool marked() const { return flags & kMarked; }
    const char* keyBytes() const { return reinterpret_cast<const char*>(this + 1); }
    char* replacementBytes() { return reinterpret_cast<char*>(this + 1) + keyLength; }
    const char* replacementBytes() const { return keyBytes() + keyLength; }
};
static_assert(sizeof(TranslationEntry) == 8);

// Open addressing over two arrays of slots: a 2-byte tag of the key's hash, and where its entry
// lies with whether it is translated or recorded missing; every entry in one text area. LOAD
// fills a few blocks (sized up front when the count is known) instead of three strings an
// entry. A miss reads tags alone: those of 100,000 entries take 270 KB, which stays in the
// processor's own cache.
class TranslationTable {
public:
    using Entry = TranslationEntry;

    // What a look-up that found no translation learnt, so that recording the miss needs no
    // second probe (see recordMiss).
    struct Miss {
        const TranslationTable* table = nullptr;
        std::uint64_t generation = 0;
        std::size_t emptySlot = 0; // where the probe ended
        std::uint64_t hash = 0;
        bool probed = false;           // false: the table had no slots
        bool candidate = false;        // a key of the same tag without translation was met
        std::uint32_t candidateAt = 0; // its entry (not yet compared)
    };

    // The translation of (text, type), or null. The pointer stays valid until the next
    // put/clear.
    Entry* find(std::string_view text, std::uint8_t type = 0);
    const Entry* find(std::string_view text, std::uint8_t type = 0) const;
    // The entry of (text, type) whether translated, recorded missing or both, or null.
    Entry* probe(std::string_view text, std::uint8_t type = 0);
    // The engines' look-up: the translation of (text, type), or null with `miss` filled in.
    // Only translated slots of the same tag are compared: a miss reads slots alone.
    Entry* lookUp(std::string_view text, std::uint8_t type, Miss& miss);
    // Records (text, type) as missing after lookUp found no translation, unless it is recorded
    // already. A key met with the same tag is compared later, a few misses at a time, so
    // that the comparisons wait for memory together; every reader of the missing texts sees
    // them settled first.
    void recordMiss(const Miss& miss, std::string_view text, std::uint8_t type, char hotKey);

    std::string_view key(const Entry& e) const { return {e.keyBytes(), e.keyLength}; }
    std::string_view replacement(const Entry& e) const {
        return {e.replacementBytes(), e.replacementLength};
    }
    // Gives a found entry another replacement (a hot-key marker written in); returns the entry
    // as it is kept now (another place when the length changed).
    Entry& setReplacement(Entry& e, std::string_view replacement);

    // Adds the entry, replacing one of the same key; `padding` blanks follow the replacement.
    void put(std::string_view text, std::uint8_t type, std::string_view replacement,
             char lookupHotKey = ' ', char replacementHotKey = ' ', std::size_t padding = 0);
    void put(std::string_view text, std::uint8_t type, const Translation& translation);
    // Room for `entries` entries and `textBytes` bytes of keys and replacements.
    void reserve(std::size_t entries, std::size_t textBytes);
    // Drops the translations; the missing texts recorded stay.
    void clear();
    std::size_t size() const {
        settle();
        return count_;
    }

    // Missing texts: keys looked up and not found, each recorded once with its hot key.
    // Returns false when the key was already recorded.
    bool addMissing(std::string_view text, std::uint8_t type, char hotKey);
    bool containsMissing(std::string_view text, std::uint8_t type) const;
    void clearMissing();
    std::size_t missingCount() const {
        compareMisses();
        return missingCount_;
    }
    std::vector<std::pair<TranslationKey, char>> missingSorted() const;
    // Keys in ascending order (text, then type).
    std::vector<TranslationKey> keys() const;
    // Every entry, in no particular order.
    template <class F> void forEach(F&& f) const {
        settle();
        for (std::size_t i = 0; i < slotCount_; ++i)
            if (refs_[i] & kSlotTranslated) f(*entryAt(refs_[i]));
    }

private:
    // A slot's ref: the entry's offset in 8-byte units, and two bits.
    static constexpr std::uint32_t kSlotTranslated = 1u << 31;
    static constexpr std::uint32_t kSlotMissing = 1u << 30;
    static constexpr std::uint32_t kOffsetMask = kSlotMissing - 1;
    static std::uint32_t slotBits(const Entry& e) {
        return (e.translated() ? kSlotTranslated : 0) | (e.missing() ? kSlotMissing : 0);
    }
    // Never 0, which marks an empty slot.
    static std::uint16_t tagOf(std::uint64_t hash) {
        const auto tag = static_cast<std::uint16_t>(hash >> 48);
        return tag ? tag : 1;
    }
    std::size_t homeOf(std::uint64_t hash) const {
        return static_cast<std::size_t>((hash & 0xFFFFFFFFu) * slotCount_ >> 32);
    }
    std::size_t nextSlot(std::size_t i) const { return i + 1 == slotCount_ ? 0 : i + 1; }
    static std::size_t entryBytes(const Entry& e) {
        return (sizeof(Entry) + e.keyLength + e.replacementLength + 7) & ~std::size_t{7};
    }

    Entry* entryAt(std::uint32_t ref) const {
        return reinterpret_cast<Entry*>(text_ + std::size_t{ref & kOffsetMask} * 8);
    }
    static bool sameKey(const Entry& e, std::string_view key, std::uint8_t type);
    // The slot of the key (or the empty slot where it would go).
    std::size_t slotOf(std::string_view key, std::uint8_t type, std::uint64_t hash) const;
    bool full(std::size_t more) const { return (used_ + more) * 4 > slotCount_ * 3; }
    // Slots for `slots`, every live entry placed again (from the text area, in its order).
    void rehash(std::size_t slots);
    // Appends an entry (head, key, replacement and padding blanks); its offset in 8-byte units.
    std::uint32_t append(const Entry& head, std::string_view key, std::string_view replacement,
                         std::size_t padding);
    void reserveText(std::size_t bytes);
    // Gives the entries put last their slots.
    void settle() const;
    void place(std::uint64_t hash, std::uint32_t ref) const;
    bool addMissingNow(std::string_view key, std::uint8_t type, char hotKey);
    // Settles the misses whose comparison was put off (the readers of the missing texts are
    // const: the table is never a const object).
    void compareMisses();
    void compareMisses() const { const_cast<TranslationTable*>(this)->compareMisses(); }
    static constexpr std::size_t kPendingPuts = 8;
    static constexpr std::size_t kPendingMisses = 64;

    rtl::ZeroedBlock textBlock_;
    char* text_ = nullptr;
    std::size_t textSize_ = 0;
    rtl::ZeroedBlock slotBlock_; // the tags, then the refs
    std::uint16_t* tags_ = nullptr;
    std::uint32_t* refs_ = nullptr;
    std::size_t slotCount_ = 0;     // at most three quarters taken
    mutable std::size_t used_ = 0;  // slots taken
    mutable std::size_t count_ = 0; // translations
    std::size_t missingCount_ = 0;
    // Bumped by every change of the slots: a Miss of an older generation is probed again.
    mutable std::uint64_t generation_ = 1;
    struct PendingPut {
        std::uint64_t hash;
        std::uint32_t ref;
    };
    mutable PendingPut pending_[kPendingPuts];
    mutable std::size_t pendingFirst_ = 0;
    mutable std::size_t pendingCount_ = 0;
    struct PendingMiss {
        std::uint32_t candidateAt;
        std::uint32_t keyAt; // in pendingKeys_
        std::uint8_t keyLength;
        std::uint8_t type;
        char hotKey;
    };
    std::vector<PendingMiss> pendingMisses_;
    std::string pendingKeys_;
};

// Texts looked up and not found, once per key, walked in ascending key order.
struct MissingText {
    std::string source; // lookupKey of the text
    std::string hotKey; // the typed engine's lookup hot key
    std::uint8_t type = 0;
};

class MissingTexts {
public:
    // Keeps its own table.
    MissingTexts() : table_(&own_) {}
    // Records into an engine's translation table, so that its look-up tells a miss already
    // recorded in the same probe. The table outlives this object.
    explicit MissingTexts(TranslationTable& shared) : table_(&shared) {}
    MissingTexts(const MissingTexts&) = delete;
    MissingTexts& operator=(const MissingTexts&) = delete;

    // Records the text unless its key is already there.
    void add(std::string_view text, std::uint8_t type, std::string_view hotKey = {});
    // The same after a look-up in `table` found no translation.
    void add(const TranslationTable::Miss& miss, std::string_view text, std::uint8_t type,
             std::string_view hotKey);
    bool contains(std::string_view text, std::uint8_t type = 0) const;
    void clear();
    std::size_t size() const { return table_->missingCount(); }
    std::vector<MissingText> sorted() const;

private:
    TranslationTable own_;
    TranslationTable* table_;
};

} // namespace vx::engine
