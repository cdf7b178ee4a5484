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
#include <vector>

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

struct Translation {
    std::string replacement; // as stored (the typed engine keeps a spare blank for the marker)
    std::string lookupHotKey;
    std::string replacementHotKey;
};

// Open addressing over one array of slots and one arena of key bytes: a look-up touches a
// slot, an entry and the key bytes, and no node of a linked structure.
class TranslationTable {
public:
    // The entry of (text, type), or null. The pointer stays valid until the next put/clear.
    Translation* find(std::string_view text, std::uint8_t type = 0);
    // Adds the entry, replacing one of the same key.
    void put(std::string_view text, std::uint8_t type, Translation translation);
    void clear();
    std::size_t size() const { return entries_.size(); }
    // Keys in ascending order (text, then type).
    std::vector<TranslationKey> keys() const;

private:
    struct Slot {
        std::uint32_t entry = 0; // index + 1; 0 is an empty slot
        std::uint32_t tag = 0;   // high bits of the hash, checked before the entry
    };
    // Keys apart from the translations: probing walks small, dense records.
    struct Entry {
        std::uint32_t offset;
        std::uint32_t length;
        std::uint8_t type;
    };
    Slot* slotOf(std::string_view key, std::uint8_t type, std::size_t hash);
    void grow();
    std::string_view keyOf(const Entry& e) const { return {arena_.data() + e.offset, e.length}; }

    std::string arena_;
    std::vector<Entry> entries_;
    std::vector<Translation> values_;
    std::vector<Slot> slots_;
};

// Texts looked up and not found, once per key, walked in ascending key order.
struct MissingText {
    std::string source; // lookupKey of the text
    std::string hotKey; // the typed engine's lookup hot key
    std::uint8_t type = 0;
};

class MissingTexts {
public:
    // Records the text unless its key is already there.
    void add(std::string_view text, std::uint8_t type, std::string_view hotKey = {});
    bool contains(std::string_view text, std::uint8_t type = 0) const;
    void clear();
    std::size_t size() const { return entries_.size(); }
    std::vector<MissingText> sorted() const;

private:
    // The same open-addressing table as the translations: a miss looked up again (a window
    // opened twice) costs what a hit costs. The hot key is kept as the lookup hot key.
    mutable TranslationTable entries_;
};

} // namespace vx::engine
