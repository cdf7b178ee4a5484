// The in-memory table of translations an engine looks texts up in.
//
// A key is a text's first 255 characters with trailing blanks not counting, and an entry
// type (0 for the string engine, which has none): an exact, case-sensitive comparison.
// Lookups are hash look-ups; the entries can also be walked in key order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/translation/keyslots.h"
#include "platform/rtl/text.h"
#include "platform/rtl/zeroed_block.h"

namespace vx::engine {

inline constexpr std::size_t kLookupWidth = 255;

// The part of a text that is its key.
inline std::string_view lookupKey(std::string_view text) {
    return rtl::clipped(text.substr(0, std::min(text.size(), kLookupWidth)));
}

// A hot key as a table keeps it: the field's first character, a blank for none.
inline char hotKeyOf(std::string_view hotKey) {
    return rtl::clipped(hotKey).empty() ? ' ' : hotKey[0];
}

struct TranslationKey {
    std::string source; // lookupKey of the text
    std::uint8_t type = 0;
    bool operator==(const TranslationKey&) const = default;
};

// The hash of a key and its type.
struct TranslationKeyHash {
    static std::uint64_t hash(std::string_view s, std::uint8_t type);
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
struct TranslationEntry {
    static constexpr std::uint8_t kTranslated = 1;
    // The typed engine has put the hot-key marker into the replacement.
    static constexpr std::uint8_t kMarked = 4;

    std::uint16_t replacementLength = 0;
    std::uint8_t keyLength = 0;
    std::uint8_t type = 0;
    char lookupHotKey = ' '; // blank: none
    char replacementHotKey = ' ';
    // kTranslated, kMarked; none: an entry given up for a later one of its key
    std::uint8_t flags = 0;
    std::uint8_t spare = 0;
    bool translated() const { return flags & kTranslated; }
    bool marked() const { return flags & kMarked; }
    const char* keyBytes() const { return reinterpret_cast<const char*>(this + 1); }
    char* replacementBytes() { return reinterpret_cast<char*>(this + 1) + keyLength; }
    const char* replacementBytes() const { return keyBytes() + keyLength; }
};
static_assert(sizeof(TranslationEntry) == 8);

// Open addressing over KeySlots, every entry in one text area. LOAD fills a few blocks (sized
// up front when the count is known) instead of three strings an entry. The texts looked up
// and not found are kept apart (MissingTexts), so that they neither grow the slots nor stand
// between a look-up and its translation.
class TranslationTable {
public:
    using Entry = TranslationEntry;

    // What a look-up that found no translation learnt: the key's hash, so that recording the
    // miss does not hash it again.
    struct Miss {
        std::uint64_t hash = 0;
        bool hashed = false; // false: the table had no slots and hashed nothing
    };

    // The translation of (text, type), or null. The pointer stays valid until the next
    // put/clear.
    Entry* find(std::string_view text, std::uint8_t type = 0);
    const Entry* find(std::string_view text, std::uint8_t type = 0) const;
    // The engines' look-up: the translation of (text, type), or null with `miss` filled in.
    Entry* lookUp(std::string_view text, std::uint8_t type, Miss& miss) {
        settle();
        return lookUpSettled(text, type, miss);
    }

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
    void clear();
    std::size_t size() const {
        settle();
        return count_;
    }

    // Keys in ascending order (text, then type).
    std::vector<TranslationKey> keys() const;
    // Every entry, in no particular order.
    template <class F> void forEach(F&& f) const {
        settle();
        for (std::size_t i = 0; i < slots_.count(); ++i)
            if (slots_.tag(i)) f(*entryAt(slots_.ref(i)));
    }

private:
    static std::size_t entryBytes(const Entry& e) {
        return (sizeof(Entry) + e.keyLength + e.replacementLength + 7) & ~std::size_t{7};
    }
    // A slot's ref is the entry's offset in 8-byte units.
    Entry* entryAt(std::uint32_t ref) const {
        return reinterpret_cast<Entry*>(text_ + std::size_t{ref} * 8);
    }
    // The slot of the key (or the empty slot where it would go).
    std::size_t slotOf(std::string_view key, std::uint8_t type, std::uint64_t hash) const;
    // `slotCount` slots, every live entry placed again (from the text area, in its order).
    void rehash(std::size_t slotCount);
    // Appends an entry (head, key, replacement and padding blanks); its offset in 8-byte units.
    std::uint32_t append(const Entry& head, std::string_view key, std::string_view replacement,
                         std::size_t padding);
    void reserveText(std::size_t bytes);
    Entry* lookUpSettled(std::string_view text, std::uint8_t type, Miss& miss);
    // Gives the entries put last their slots.
    void settle() const {
        if (pendingCount_) settlePending();
    }
    void settlePending() const;
    void place(std::uint64_t hash, std::uint32_t ref) const;
    static constexpr std::size_t kPendingPuts = 8;

    rtl::ZeroedBlock textBlock_;
    char* text_ = nullptr;
    std::size_t textSize_ = 0;
    mutable KeySlots slots_;
    mutable std::size_t count_ = 0; // translations
    struct PendingPut {
        std::uint64_t hash;
        std::uint32_t ref;
    };
    mutable PendingPut pending_[kPendingPuts];
    mutable std::size_t pendingFirst_ = 0;
    mutable std::size_t pendingCount_ = 0;
};

} // namespace vx::engine
