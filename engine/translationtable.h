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

// One entry as the table keeps it: 16 bytes in the slot array itself. Its key bytes and its
// replacement lie one after the other in the table's text area, so that a look-up reads a
// slot and one stretch of text.
//
// A key can also be recorded as looked up and not found (the engine's missing texts share its
// table), so that one probe answers a hit and a miss already recorded.
struct TranslationEntry {
    static constexpr std::uint8_t kTranslated = 1;
    static constexpr std::uint8_t kMissing = 2;

    std::uint32_t tag = 0;  // high bits of the key's hash, never 0; 0: an empty slot
    std::uint32_t text = 0; // offset of the key bytes in the text area; the replacement follows
    std::uint16_t replacementLength = 0;
    std::uint8_t keyLength = 0;
    std::uint8_t type = 0;
    char lookupHotKey = ' '; // blank: none
    char replacementHotKey = ' ';
    std::uint8_t flags = 0;   // kTranslated, kMissing; neither: a key kept for nothing
    char missingHotKey = ' '; // the lookup hot key recorded with a missing text
    bool translated() const { return flags & kTranslated; }
    bool missing() const { return flags & kMissing; }
};
static_assert(sizeof(TranslationEntry) == 16);

// Open addressing over one array of entries, with every text in one area: LOAD fills a few
// blocks (sized up front when the count is known) instead of three strings an entry.
class TranslationTable {
public:
    using Entry = TranslationEntry;

    // The translation of (text, type), or null. The pointer stays valid until the next
    // put/clear.
    Entry* find(std::string_view text, std::uint8_t type = 0);
    const Entry* find(std::string_view text, std::uint8_t type = 0) const;
    // The entry of (text, type) whether translated, recorded missing or both, or null.
    Entry* probe(std::string_view text, std::uint8_t type = 0);
    std::string_view key(const Entry& e) const { return {text_ + e.text, e.keyLength}; }
    std::string_view replacement(const Entry& e) const {
        return {text_ + e.text + e.keyLength, e.replacementLength};
    }
    // Gives a found entry another replacement (a hot-key marker written in).
    void setReplacement(Entry& e, std::string_view replacement);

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
    std::size_t missingCount() const { return missingCount_; }
    std::vector<std::pair<TranslationKey, char>> missingSorted() const;
    // Keys in ascending order (text, then type).
    std::vector<TranslationKey> keys() const;
    // Every entry, in no particular order.
    template <class F> void forEach(F&& f) const {
        settle();
        for (std::size_t i = 0; i < slotCount_; ++i)
            if (slots_[i].translated()) f(slots_[i]);
    }

private:
    std::size_t slotOf(std::string_view key, std::uint8_t type, std::uint32_t tag) const;
    void rehash(std::size_t slots);
    std::uint32_t appendText(std::string_view key, std::string_view replacement,
                             std::size_t padding);

    void reserveText(std::size_t bytes);
    // Gives the entries put last their slots.
    void settle() const;
    void place(const Entry& e) const;
    static constexpr std::size_t kPendingPuts = 8;

    rtl::ZeroedBlock textBlock_;
    char* text_ = nullptr;
    std::size_t textSize_ = 0;
    rtl::ZeroedBlock slotBlock_;
    Entry* slots_ = nullptr;
    std::size_t slotCount_ = 0;     // a power of two, at most half full
    mutable std::size_t used_ = 0;  // slots taken
    mutable std::size_t count_ = 0; // translations
    std::size_t missingCount_ = 0;
    mutable Entry pending_[kPendingPuts];
    mutable std::size_t pendingFirst_ = 0;
    mutable std::size_t pendingCount_ = 0;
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
    bool contains(std::string_view text, std::uint8_t type = 0) const;
    void clear();
    std::size_t size() const { return table_->missingCount(); }
    std::vector<MissingText> sorted() const;

private:
    TranslationTable own_;
    TranslationTable* table_;
};

} // namespace vx::engine
