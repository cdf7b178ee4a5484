// The texts an engine looked up and did not find, each key once with the first hot key it
// was looked up with, walked in ascending key order.
//
// A program looks the same missing texts up again and again, so recording one must cost
// little more than the look-up that missed: a text is queued with its hash and checked
// against the recorded ones a batch at a time, the batch's slots and entries fetched from
// memory together rather than one wait a text. Every reader sees the queue settled first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/translation/keyslots.h"
#include "engine/translation/translationtable.h"

namespace vx::engine {

struct MissingText {
    std::string source; // lookupKey of the text
    std::string hotKey; // the typed engine's lookup hot key
    std::uint8_t type = 0;
};

class MissingTexts {
public:
    MissingTexts() = default;
    MissingTexts(const MissingTexts&) = delete;
    MissingTexts& operator=(const MissingTexts&) = delete;

    // Records the text unless its key is already there.
    void add(std::string_view text, std::uint8_t type, std::string_view hotKey = {});
    // The same after a look-up in a translation table found no translation for (text, type):
    // the key's hash it computed is used again.
    void add(const TranslationTable::Miss& miss, std::string_view text, std::uint8_t type,
             std::string_view hotKey);
    bool contains(std::string_view text, std::uint8_t type = 0) const;
    void clear();
    std::size_t size() const {
        settle();
        return count_;
    }
    std::vector<MissingText> sorted() const;

private:
    // An entry in entries_: a head, then the key's bytes.
    struct Head {
        std::uint8_t keyLength;
        std::uint8_t type;
        char hotKey;
    };
    static_assert(sizeof(Head) == 3);
    struct Queued {
        std::uint64_t hash;
        std::uint32_t keyAt; // in queuedKeys_
        std::uint8_t keyLength;
        std::uint8_t type;
        char hotKey;
    };
    static constexpr std::size_t kBatch = 64;

    void queue(std::uint64_t hash, std::string_view key, std::uint8_t type, char hotKey);
    Head headAt(std::uint32_t ref) const;
    std::string_view keyAt(std::uint32_t ref) const;
    // The slot of the key, or the empty slot where it would go.
    std::size_t slotOf(std::string_view key, std::uint8_t type, std::uint64_t hash) const;
    void grow(std::size_t keys);
    // Records the queued texts (the readers are const: a MissingTexts is never a const object).
    void settle();
    void settle() const { const_cast<MissingTexts*>(this)->settle(); }

    std::string entries_;
    KeySlots slots_;
    std::size_t count_ = 0;
    std::vector<Queued> queued_;
    std::string queuedKeys_;
};

} // namespace vx::engine
