// QUEUE: an in-memory list of typed records with one record buffer, as the run-time has it.
//
//     struct Entry {
//         String<255> lookup;
//         std::int32_t icon = 0;
//         String<8> type;
//         // The fields a list box shows, in column order (optional; without it the queue
//         // is a RowSource of no fields).
//         static constexpr auto fields() {
//             return std::tuple(&Entry::lookup, &Entry::icon, &Entry::type);
//         }
//     };
//     Queue<Entry> q;
//     Queue<Entry>::Order byLookup{ascending(&Entry::lookup), descending(&Entry::type)};
//     q.buffer.lookup = "Open";  q.ADD(byLookup);        // insert in key order
//     q.buffer.lookup = "Open";  q.GET(byLookup);        // exact match on the key fields
//     if (ERRORCODE() == NoEntryErr) ...
//
// The buffer is the record the statements work on: ADD copies it in, GET copies an entry
// into it, PUT writes it back over the current entry (the one last read or written),
// DELETE removes the current entry. POINTER is the 1-based position of the last entry read
// or written (0 for none). Each statement sets ERRORCODE: 0 on success, NoEntryErr (30)
// when there is no such entry; a failed statement changes nothing.
//
// An Order is a list of fields, each ascending or descending. Text fields (String<N>,
// CString<N>, std::string) compare through compareKeyText (with case unless the field is
// marked KeyCase::Insensitive, trailing blanks not counting), numbers numerically. The
// same comparison serves SORT, ADD in key order and GET by key. SORT is stable.
//
// GET by key searches by halves when the queue is known to be in that order (or in an
// order that begins with those fields): after SORT or ADD by it, and for as long as plain
// ADD and PUT keep the entries in order. Otherwise it reads the entries from the first.
// ADD in key order assumes the queue is in that order and inserts after equal entries.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rtl/error.h"
#include "platform/rtl/rowsource.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"

namespace vx::rtl {

enum class KeyCase : std::uint8_t { Sensitive, Insensitive };

namespace queue_detail {

template <class T> struct IsFixedText : std::false_type {};
template <std::size_t N> struct IsFixedText<String<N>> : std::true_type {};
template <std::size_t N> struct IsFixedText<CString<N>> : std::true_type {};

template <class T>
inline constexpr bool isText = IsFixedText<T>::value || std::is_same_v<T, std::string>;

template <class T> int compareField(const T& a, const T& b, KeyCase keyCase) {
    if constexpr (IsFixedText<T>::value) {
        return compareKeyText(a.view(), b.view(), keyCase == KeyCase::Insensitive);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return compareKeyText(a, b, keyCase == KeyCase::Insensitive);
    } else {
        static_assert(std::is_arithmetic_v<T>, "a key field is text or a number");
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

template <class T> Value toValue(const T& field) {
    if constexpr (IsFixedText<T>::value) {
        return Value(std::string(field.clip()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Value(field);
    } else {
        static_assert(std::is_arithmetic_v<T>, "a shown field is text or a number");
        return Value(static_cast<double>(field));
    }
}

template <class T> void fromValue(T& field, const Value& value) {
    if constexpr (isText<T>) {
        field = value.text();
    } else if constexpr (std::is_same_v<T, bool>) {
        field = value.truth();
    } else if constexpr (std::is_integral_v<T>) {
        // Out-of-range numbers are held at the type's limits, never wrapped.
        long long n = value.integer();
        if constexpr (std::is_unsigned_v<T>) {
            if (n < 0) n = 0;
            if (static_cast<unsigned long long>(n) > std::numeric_limits<T>::max())
                field = std::numeric_limits<T>::max();
            else
                field = static_cast<T>(n);
        } else {
            n = std::clamp<long long>(n, std::numeric_limits<T>::min(),
                                      std::numeric_limits<T>::max());
            field = static_cast<T>(n);
        }
    } else {
        static_assert(std::is_floating_point_v<T>, "a shown field is text or a number");
        field = static_cast<T>(value.number());
    }
}

} // namespace queue_detail

// One field of an Order: which member, which direction, with or without case.
template <class Record> class KeyPart {
public:
    template <class T>
    KeyPart(T Record::*member, bool descending, KeyCase keyCase)
        : compare_(&compareMember<T>), descending_(descending), keyCase_(keyCase) {
        static_assert(sizeof member <= sizeof member_);
        std::memcpy(member_.data(), &member, sizeof member);
    }

    int compare(const Record& a, const Record& b) const {
        int c = compare_(a, b, member_, keyCase_);
        return descending_ ? -c : c;
    }
    // The same field, direction and case.
    friend bool operator==(const KeyPart& a, const KeyPart& b) {
        return a.compare_ == b.compare_ && a.member_ == b.member_ &&
               a.descending_ == b.descending_ && a.keyCase_ == b.keyCase_;
    }

private:
    using Member = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class T>
    static int compareMember(const Record& a, const Record& b, const Member& bytes,
                             KeyCase keyCase) {
        T Record::*member;
        std::memcpy(&member, bytes.data(), sizeof member);
        return queue_detail::compareField(a.*member, b.*member, keyCase);
    }

    int (*compare_)(const Record&, const Record&, const Member&, KeyCase);
    Member member_{};
    bool descending_;
    KeyCase keyCase_;
};

template <class Record, class T>
KeyPart<Record> ascending(T Record::*member, KeyCase keyCase = KeyCase::Sensitive) {
    return KeyPart<Record>(member, false, keyCase);
}
template <class Record, class T>
KeyPart<Record> descending(T Record::*member, KeyCase keyCase = KeyCase::Sensitive) {
    return KeyPart<Record>(member, true, keyCase);
}

template <class Record> class Queue : public RowSource {
public:
    using Order = std::vector<KeyPart<Record>>;

    // The record buffer.
    Record buffer{};

    // Appends the buffer.
    void ADD() {
        if (sortedBy_ && !entries_.empty() && compare(*sortedBy_, entries_.back(), buffer) > 0)
            sortedBy_.reset();
        entries_.push_back(buffer);
        wrote(entries_.size());
    }

    // Inserts the buffer in `order`, after the entries with an equal key.
    void ADD(const Order& order) {
        if (entries_.empty())
            sortedBy_ = order;
        else if (!sortedBy_ || !(*sortedBy_ == order))
            sortedBy_.reset();
        auto at = std::upper_bound(
            entries_.begin(), entries_.end(), buffer,
            [&](const Record& a, const Record& b) { return compare(order, a, b) < 0; });
        at = entries_.insert(at, buffer);
        wrote(static_cast<std::size_t>(at - entries_.begin()) + 1);
    }

    // Copies the entry at 1-based `position` into the buffer.
    void GET(std::size_t position) {
        if (position < 1 || position > entries_.size()) return setError(NoEntryErr);
        buffer = entries_[position - 1];
        read(position);
    }

    // Copies the first entry whose `key` fields equal the buffer's into the buffer.
    void GET(const Order& key) {
        std::size_t found = 0;
        if (sortedByPrefix(key)) {
            auto at = std::lower_bound(
                entries_.begin(), entries_.end(), buffer,
                [&](const Record& a, const Record& b) { return compare(key, a, b) < 0; });
            if (at != entries_.end() && compare(key, *at, buffer) == 0)
                found = static_cast<std::size_t>(at - entries_.begin()) + 1;
        } else {
            for (std::size_t i = 0; i < entries_.size() && !found; ++i)
                if (compare(key, entries_[i], buffer) == 0) found = i + 1;
        }
        if (!found) return setError(NoEntryErr);
        buffer = entries_[found - 1];
        read(found);
    }

    // Writes the buffer over the current entry.
    void PUT() {
        if (!current_) return setError(NoEntryErr);
        entries_[pointer_ - 1] = buffer;
        keepOrderAfterChange(pointer_);
        wrote(pointer_);
    }

    // Removes the current entry. A second DELETE or a PUT needs a GET first, so that
    // neither touches the entry that moved into its place.
    void DELETE() {
        if (!current_) return setError(NoEntryErr);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pointer_ - 1));
        current_ = false;
        ++revision_;
        clearError();
    }

    void SORT(const Order& order) {
        auto less = [&](const Record& a, const Record& b) { return compare(order, a, b) < 0; };
        // Entries read in key order are often in this order already: a stable sort would
        // still move every entry through its buffer.
        if (!std::is_sorted(entries_.begin(), entries_.end(), less))
            std::stable_sort(entries_.begin(), entries_.end(), less);
        sortedBy_ = order;
        pointer_ = 0;
        current_ = false;
        ++revision_;
        clearError();
    }

    // Room for `count` entries, so that filling a queue of a known size copies none.
    void reserve(std::size_t count) { entries_.reserve(count); }

    // Removes every entry.
    void FREE() {
        entries_.clear();
        sortedBy_.reset();
        pointer_ = 0;
        current_ = false;
        ++revision_;
        clearError();
    }

    std::size_t POINTER() const { return pointer_; }
    std::size_t RECORDS() const { return entries_.size(); }

    // RowSource: the fields named by Record::fields().
    std::size_t rowCount() const override { return entries_.size(); }
    std::size_t fieldCount() const override {
        if constexpr (hasFields) return std::tuple_size_v<decltype(Record::fields())>;
        return 0;
    }
    Value cell(std::size_t row, std::size_t field) const override {
        Value out;
        if (row < 1 || row > entries_.size()) return out;
        withField(field,
                  [&](auto member) { out = queue_detail::toValue(entries_[row - 1].*member); });
        return out;
    }
    void setCell(std::size_t row, std::size_t field, const Value& value) override {
        if (row < 1 || row > entries_.size() || field >= fieldCount()) return setError(NoEntryErr);
        withField(field,
                  [&](auto member) { queue_detail::fromValue(entries_[row - 1].*member, value); });
        keepOrderAfterChange(row);
        ++revision_;
        clearError();
    }
    std::uint64_t revision() const override { return revision_; }

private:
    static constexpr bool hasFields = requires { Record::fields(); };

    static int compare(const Order& order, const Record& a, const Record& b) {
        for (const auto& part : order)
            if (int c = part.compare(a, b)) return c;
        return 0;
    }

    template <class F> static void withField(std::size_t index, F&& f) {
        if constexpr (hasFields) {
            constexpr auto members = Record::fields();
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                (void)((I == index ? (f(std::get<I>(members)), true) : false) || ...);
            }
            (std::make_index_sequence<std::tuple_size_v<decltype(members)>>{});
        }
    }

    // True when the entries are in an order whose first fields are `key`.
    bool sortedByPrefix(const Order& key) const {
        if (!sortedBy_ || key.empty() || key.size() > sortedBy_->size()) return false;
        return std::equal(key.begin(), key.end(), sortedBy_->begin());
    }

    // After an entry changed in place: still in order only if it fits between its neighbours.
    void keepOrderAfterChange(std::size_t position) {
        if (!sortedBy_) return;
        const std::size_t i = position - 1;
        if ((i > 0 && compare(*sortedBy_, entries_[i - 1], entries_[i]) > 0) ||
            (i + 1 < entries_.size() && compare(*sortedBy_, entries_[i], entries_[i + 1]) > 0))
            sortedBy_.reset();
    }

    void read(std::size_t position) {
        pointer_ = position;
        current_ = true;
        clearError();
    }
    void wrote(std::size_t position) {
        read(position);
        ++revision_;
    }

    std::vector<Record> entries_;
    std::optional<Order> sortedBy_;
    std::size_t pointer_ = 0;
    bool current_ = false;
    std::uint64_t revision_ = 0;
};

} // namespace vx::rtl
