#include "engine/translationtable.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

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

namespace {

std::uint32_t tagOf(std::string_view key, std::uint8_t type) {
    // The high half of the hash: slots are chosen by its low bits, so growing the table needs
    // no text. Never 0, which marks an empty slot.
    const auto tag = static_cast<std::uint32_t>(TranslationKeyHash::hash(key, type) >> 32);
    return tag ? tag : 1;
}

char hotKeyOf(std::string_view hotKey) {
    return rtl::clipped(hotKey).empty() ? ' ' : hotKey[0];
}

} // namespace

std::size_t TranslationTable::slotOf(std::string_view key, std::uint8_t type,
                                     std::uint32_t tag) const {
    const std::size_t mask = slotCount_ - 1;
    for (std::size_t i = tag & mask;; i = (i + 1) & mask) {
        const Entry& e = slots_[i];
        if (e.tag == 0) return i;
        if (e.tag == tag && e.type == type && e.keyLength == key.size() &&
            (key.empty() || std::memcmp(text_ + e.text, key.data(), key.size()) == 0))
            return i;
    }
}

const TranslationTable::Entry* TranslationTable::find(std::string_view text,
                                                      std::uint8_t type) const {
    const Entry* e = const_cast<TranslationTable*>(this)->probe(text, type);
    return e && e->translated() ? e : nullptr;
}

TranslationTable::Entry* TranslationTable::find(std::string_view text, std::uint8_t type) {
    return const_cast<Entry*>(std::as_const(*this).find(text, type));
}

TranslationTable::Entry* TranslationTable::probe(std::string_view text, std::uint8_t type) {
    settle();
    if (used_ == 0) return nullptr;
    const std::string_view key = lookupKey(text);
    Entry& e = slots_[slotOf(key, type, tagOf(key, type))];
    return e.tag ? &e : nullptr;
}

void TranslationTable::rehash(std::size_t slots) {
    rtl::ZeroedBlock block(slots * sizeof(Entry), true); // hashing writes all over it
    auto* fresh = static_cast<Entry*>(block.data());
    const std::size_t mask = slots - 1;
    std::size_t used = 0;
    for (std::size_t s = 0; s < slotCount_; ++s) {
        const Entry& e = slots_[s];
        if (!e.flags) continue; // empty, or a missing text no longer wanted
        std::size_t i = e.tag & mask;
        while (fresh[i].tag) i = (i + 1) & mask;
        fresh[i] = e;
        ++used;
    }
    used_ = used;
    slotBlock_ = std::move(block);
    slots_ = fresh;
    slotCount_ = slots;
}

void TranslationTable::reserveText(std::size_t bytes) {
    if (bytes <= textBlock_.size()) return;
    rtl::ZeroedBlock block(std::max(bytes, textBlock_.size() * 2));
    if (textSize_) std::memcpy(block.data(), text_, textSize_);
    textBlock_ = std::move(block);
    text_ = static_cast<char*>(textBlock_.data());
}

void TranslationTable::reserve(std::size_t entries, std::size_t textBytes) {
    std::size_t slots = 64;
    while (slots < (used_ + entries) * 2) slots *= 2;
    if (slots > slotCount_) rehash(slots);
    reserveText(textSize_ + textBytes);
}

std::uint32_t TranslationTable::appendText(std::string_view key, std::string_view replacement,
                                           std::size_t padding) {
    const std::size_t at = textSize_;
    const std::size_t bytes = key.size() + replacement.size() + padding;
    if (at + bytes > UINT32_MAX) throw std::length_error("translation table text area full");
    reserveText(std::max<std::size_t>(at + bytes, 4096));
    char* out = text_ + at;
    if (!key.empty()) std::memcpy(out, key.data(), key.size());
    if (!replacement.empty()) std::memcpy(out + key.size(), replacement.data(), replacement.size());
    std::memset(out + key.size() + replacement.size(), ' ', padding);
    textSize_ = at + bytes;
    return static_cast<std::uint32_t>(at);
}

void TranslationTable::setReplacement(Entry& e, std::string_view replacement) {
    if (replacement.size() > UINT16_MAX) replacement = replacement.substr(0, UINT16_MAX);
    if (replacement.size() == e.replacementLength) {
        std::memcpy(text_ + e.text + e.keyLength, replacement.data(), replacement.size());
        return;
    }
    // Another length: the key and the new text go to the end of the area.
    const std::string key(this->key(e));
    e.text = appendText(key, replacement, 0);
    e.replacementLength = static_cast<std::uint16_t>(replacement.size());
}

void TranslationTable::put(std::string_view text, std::uint8_t type, std::string_view replacement,
                           char lookupHotKey, char replacementHotKey, std::size_t padding) {
    if (replacement.size() + padding > UINT16_MAX)
        replacement =
            replacement.substr(0, UINT16_MAX - std::min<std::size_t>(padding, UINT16_MAX));
    padding = std::min<std::size_t>(padding, UINT16_MAX - replacement.size());
    if ((used_ + pendingCount_ + 1) * 2 > slotCount_) rehash(slotCount_ == 0 ? 64 : slotCount_ * 2);
    const std::string_view key = lookupKey(text);
    Entry e;
    e.tag = tagOf(key, type);
    e.flags = Entry::kTranslated;
    e.text = appendText(key, replacement, padding);
    e.keyLength = static_cast<std::uint8_t>(key.size());
    e.type = type;
    e.replacementLength = static_cast<std::uint16_t>(replacement.size() + padding);
    e.lookupHotKey = lookupHotKey;
    e.replacementHotKey = replacementHotKey;
    // The entry waits a few puts for its slot, fetched meanwhile: filling a table larger than
    // the caches then waits for memory once for several entries, not once an entry.
    __builtin_prefetch(&slots_[e.tag & (slotCount_ - 1)], 1);
    if (pendingCount_ == kPendingPuts)
        place(pending_[pendingFirst_]), pendingFirst_ = (pendingFirst_ + 1) % kPendingPuts,
                                        --pendingCount_;
    pending_[(pendingFirst_ + pendingCount_) % kPendingPuts] = e;
    ++pendingCount_;
}

void TranslationTable::place(const Entry& e) const {
    Entry& slot = slots_[slotOf(key(e), e.type, e.tag)];
    if (!slot.tag) {
        ++used_;
        ++count_;
        slot = e;
        return;
    }
    if (!slot.translated()) ++count_;
    // A missing text recorded under the key stays recorded.
    const std::uint8_t missing = slot.flags & Entry::kMissing;
    const char missingHotKey = slot.missingHotKey;
    slot = e;
    slot.flags |= missing;
    slot.missingHotKey = missingHotKey;
}

void TranslationTable::settle() const {
    // In the order put: a later entry of the same key replaces an earlier one.
    for (; pendingCount_ > 0; --pendingCount_) {
        place(pending_[pendingFirst_]);
        pendingFirst_ = (pendingFirst_ + 1) % kPendingPuts;
    }
}

void TranslationTable::put(std::string_view text, std::uint8_t type,
                           const Translation& translation) {
    put(text, type, translation.replacement, hotKeyOf(translation.lookupHotKey),
        hotKeyOf(translation.replacementHotKey));
}

void TranslationTable::clear() {
    std::vector<std::pair<TranslationKey, char>> missing;
    if (missingCount_) missing = missingSorted();
    textBlock_ = {};
    text_ = nullptr;
    textSize_ = 0;
    slotBlock_ = {};
    slots_ = nullptr;
    slotCount_ = 0;
    used_ = 0;
    count_ = 0;
    missingCount_ = 0;
    pendingCount_ = pendingFirst_ = 0;
    for (const auto& [key, hotKey] : missing) addMissing(key.source, key.type, hotKey);
}

bool TranslationTable::addMissing(std::string_view text, std::uint8_t type, char hotKey) {
    settle();
    if ((used_ + 1) * 2 > slotCount_) rehash(slotCount_ == 0 ? 64 : slotCount_ * 2);
    const std::string_view key = lookupKey(text);
    const std::uint32_t tag = tagOf(key, type);
    Entry& slot = slots_[slotOf(key, type, tag)];
    if (slot.missing()) return false;
    if (!slot.tag) {
        Entry e;
        e.tag = tag;
        e.text = appendText(key, {}, 0);
        e.keyLength = static_cast<std::uint8_t>(key.size());
        e.type = type;
        slot = e;
        ++used_;
    }
    slot.flags |= Entry::kMissing;
    slot.missingHotKey = hotKey;
    ++missingCount_;
    return true;
}

bool TranslationTable::containsMissing(std::string_view text, std::uint8_t type) const {
    const Entry* e = const_cast<TranslationTable*>(this)->probe(text, type);
    return e && e->missing();
}

void TranslationTable::clearMissing() {
    if (missingCount_ == 0) return;
    settle();
    missingCount_ = 0;
    if (count_ == 0) return clear(); // nothing else kept: give the memory back
    for (std::size_t i = 0; i < slotCount_; ++i) slots_[i].flags &= ~Entry::kMissing;
}

namespace {
bool keyLess(const TranslationKey& a, const TranslationKey& b) {
    if (a.source != b.source) return a.source < b.source;
    return a.type < b.type;
}
} // namespace

std::vector<std::pair<TranslationKey, char>> TranslationTable::missingSorted() const {
    std::vector<std::pair<TranslationKey, char>> out;
    out.reserve(missingCount_);
    for (std::size_t i = 0; i < slotCount_; ++i) {
        const Entry& e = slots_[i];
        if (e.missing()) out.push_back({{std::string(key(e)), e.type}, e.missingHotKey});
    }
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return keyLess(a.first, b.first); });
    return out;
}

std::vector<TranslationKey> TranslationTable::keys() const {
    std::vector<TranslationKey> out;
    settle();
    out.reserve(count_);
    forEach([&](const Entry& e) { out.push_back({std::string(key(e)), e.type}); });
    std::sort(out.begin(), out.end(), keyLess);
    return out;
}

void MissingTexts::add(std::string_view text, std::uint8_t type, std::string_view hotKey) {
    table_->addMissing(text, type, hotKeyOf(hotKey));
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
