#include "engine/translationtable.h"

#include <algorithm>
#include <cstring>

#include "platform/rtl/text.h"

namespace vx::engine {

std::string_view lookupKey(std::string_view text) {
    return rtl::clipped(text.substr(0, std::min(text.size(), kLookupWidth)));
}

namespace {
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
    std::memcpy(&tail, s.data() + i, s.size() - i);
    h = mix(h ^ tail, 0xE7037ED1A0B428DBull);
    return static_cast<std::size_t>(mix(h, 0x8EBC6AF09C88C6E3ull));
}

TranslationTable::Slot* TranslationTable::slotOf(std::string_view key, std::uint8_t type,
                                                 std::size_t hash) {
    const std::size_t mask = slots_.size() - 1;
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.entry == 0) return &slot;
        if (slot.tag != tag) continue;
        const Entry& e = entries_[slot.entry - 1];
        if (e.type == type && keyOf(e) == key) return &slot;
    }
}

Translation* TranslationTable::find(std::string_view text, std::uint8_t type) {
    if (entries_.empty()) return nullptr;
    const std::string_view key = lookupKey(text);
    Slot* slot = slotOf(key, type, TranslationKeyHash::hash(key, type));
    return slot->entry ? &values_[slot->entry - 1] : nullptr;
}

void TranslationTable::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    for (const Slot& s : old) {
        if (!s.entry) continue;
        const Entry& e = entries_[s.entry - 1];
        *slotOf(keyOf(e), e.type, TranslationKeyHash::hash(keyOf(e), e.type)) = s;
    }
}

void TranslationTable::put(std::string_view text, std::uint8_t type, Translation translation) {
    if ((entries_.size() + 1) * 2 > slots_.size()) grow();
    const std::string_view key = lookupKey(text);
    const std::size_t hash = TranslationKeyHash::hash(key, type);
    Slot* slot = slotOf(key, type, hash);
    if (slot->entry) {
        values_[slot->entry - 1] = std::move(translation);
        return;
    }
    const auto offset = static_cast<std::uint32_t>(arena_.size());
    arena_.append(key);
    entries_.push_back({offset, static_cast<std::uint32_t>(key.size()), type});
    values_.push_back(std::move(translation));
    *slot = {static_cast<std::uint32_t>(entries_.size()), static_cast<std::uint32_t>(hash >> 32)};
}

void TranslationTable::clear() {
    arena_.clear();
    entries_.clear();
    values_.clear();
    slots_.clear();
}

namespace {
bool keyLess(const TranslationKey& a, const TranslationKey& b) {
    if (a.source != b.source) return a.source < b.source;
    return a.type < b.type;
}
} // namespace

std::vector<TranslationKey> TranslationTable::keys() const {
    std::vector<TranslationKey> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.push_back({std::string(keyOf(e)), e.type});
    std::sort(out.begin(), out.end(), keyLess);
    return out;
}

void MissingTexts::add(std::string_view text, std::uint8_t type, std::string_view hotKey) {
    if (entries_.find(text, type)) return;
    entries_.put(text, type, Translation{{}, std::string(hotKey), {}});
}

bool MissingTexts::contains(std::string_view text, std::uint8_t type) const {
    return entries_.find(text, type) != nullptr;
}

void MissingTexts::clear() {
    entries_.clear();
}

std::vector<MissingText> MissingTexts::sorted() const {
    std::vector<MissingText> out;
    out.reserve(entries_.size());
    for (TranslationKey& key : entries_.keys()) {
        const Translation* t = entries_.find(key.source, key.type);
        out.push_back({std::move(key.source), t ? t->lookupHotKey : std::string(), key.type});
    }
    return out;
}

} // namespace vx::engine
