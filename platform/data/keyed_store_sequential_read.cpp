// Sequential reads: SET and RESET give a position, NEXT and PREVIOUS read on from it a page of
// rows at a time (see keyed_store.h), and a step that does not move on in its order is damage.
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/data/keyed_store.h"
#include "platform/data/keyed_store_detail.h"
#include "platform/data/layout.h"
#include "platform/rtl/error.h"
#include "platform/rtl/read_epoch.h"
#include "platform/rtl/text.h"

namespace vx::data {

using namespace keyed_store_detail;

namespace {

// Rows a sequential read reads ahead: few after a new position (a browse shows a page and
// stops), doubling while the reading goes on, up to a page that costs little memory.
constexpr std::size_t kFirstPageRows = 16;
constexpr std::size_t kLargestPageRows = 512;

} // namespace

int KeyedStore::setKey(std::size_t key, bool fromBuffer) {
    dropPage();
    sequence_ = Sequence::Key;
    sequenceKey_ = key;
    fromStart_ = !fromBuffer;
    if (fromBuffer) {
        std::memcpy(position_.data(), record_, recordBytes_);
        nextAfter_ = LLONG_MIN;
        previousBefore_ = LLONG_MAX;
    }
    return 0;
}

int KeyedStore::setFile(long long position) {
    dropPage();
    sequence_ = Sequence::Physical;
    fromStart_ = position <= 0;
    nextAfter_ = position - 1;
    previousBefore_ = position + 1;
    return 0;
}

int KeyedStore::resetKey(std::size_t key, long long position) {
    dropPage();
    // The key values of the record at `position` become the position, just before it.
    std::vector<char> saved(record_, record_ + recordBytes_);
    long long savedCurrent = current_;
    int e = getByPosition(position);
    if (e == 0) std::memcpy(position_.data(), record_, recordBytes_);
    std::memcpy(record_, saved.data(), recordBytes_);
    current_ = savedCurrent;
    if (e) return e;
    sequence_ = Sequence::Key;
    sequenceKey_ = key;
    fromStart_ = false;
    nextAfter_ = position - 1;
    previousBefore_ = position + 1;
    return 0;
}

bool KeyedStore::pageValid() const {
    return page_.epoch == rtl::readEpoch();
}

void KeyedStore::dropPage() {
    page_.direction = 0;
    page_.rowids.clear();
    page_.cells.clear();
    page_.text.clear();
    page_.handedOut = 0;
    page_.last = false;
    page_.nextSize = 0;
}

int KeyedStore::readPage(int direction) {
    const std::size_t rows =
        page_.direction == direction && page_.nextSize != 0 ? page_.nextSize : kFirstPageRows;
    dropPage();
    const auto& fields = layout_.fields();
    // Room for the largest page, once: a scan's page then never moves as it grows, and the
    // room of rows not read yet is not touched.
    if (page_.rowids.capacity() < kLargestPageRows) {
        page_.rowids.reserve(kLargestPageRows);
        page_.cells.reserve(kLargestPageRows * fields.size());
    }
    // Physical order reads each page once and needs no more than the default cache.
    if (sequence_ == Sequence::Key) raiseCache();
    // Read before the rows: a write in between makes the page look stale, never fresh.
    const std::uint64_t epoch = rtl::readEpoch();
    sqlite3_stmt* s = nullptr;
    int limitParameter = 1;
    if (sequence_ == Sequence::Physical) {
        if (fromStart_) {
            if (int e = statement(direction > 0 ? Query::PhysFirst : Query::PhysLast, s)) return e;
        } else {
            if (int e = statement(direction > 0 ? Query::PhysNext : Query::PhysPrevious, s))
                return e;
            sqlite3_bind_int64(s, 1, direction > 0 ? nextAfter_ : previousBefore_);
            limitParameter = 2;
        }
    } else {
        if (fromStart_) {
            if (int e =
                    statement(sequenceKey_, direction > 0 ? KeyQuery::First : KeyQuery::Last, s))
                return e;
        } else {
            if (int e =
                    statement(sequenceKey_, direction > 0 ? KeyQuery::Next : KeyQuery::Previous, s))
                return e;
            long long bound = direction > 0 ? nextAfter_ : previousBefore_;
            bindKey(s, sequenceKey_, position_.data(), &bound);
            limitParameter = static_cast<int>(layout_.keys()[sequenceKey_].components.size() + 2);
        }
    }
    sqlite3_bind_int64(s, limitParameter, static_cast<long long>(rows));
    int result = 0;
    int rc = SQLITE_ROW;
    while ((rc = stepReading(s)) == SQLITE_ROW) {
        if (sqlite3_column_count(s) != static_cast<int>(fields.size() + 1)) {
            result = rtl::BadFileErr;
            break;
        }
        page_.rowids.push_back(sqlite3_column_int64(s, 0));
        for (std::size_t i = 0; i < fields.size(); ++i) {
            int col = static_cast<int>(i + 1);
            Cell cell{0, 0, 0};
            if (fields[i].isText()) {
                const auto* text = sqlite3_column_text(s, col);
                auto n = static_cast<std::size_t>(sqlite3_column_bytes(s, col));
                // Only the field's width is kept: the rest never reaches the record.
                n = std::min(n, fields[i].size);
                cell.offset = static_cast<std::uint32_t>(page_.text.size());
                cell.length = static_cast<std::uint32_t>(n);
                if (text && n) page_.text.append(reinterpret_cast<const char*>(text), n);
            } else {
                cell.number = sqlite3_column_int64(s, col);
            }
            page_.cells.push_back(cell);
        }
    }
    if (result == 0 && rc != SQLITE_ROW && rc != SQLITE_DONE)
        result =
            rc == SQLITE_READONLY_ROLLBACK ? fail(rtl::BadFileErr, kNeedsRecovery) : mapError(rc);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (result != 0) {
        dropPage();
        return result;
    }
    page_.direction = direction;
    page_.last = page_.rowids.size() < rows;
    page_.epoch = epoch;
    page_.nextSize = std::min(rows * 2, kLargestPageRows);
    return 0;
}

void KeyedStore::handOut() {
    const auto& fields = layout_.fields();
    const std::size_t row = page_.handedOut++;
    const Cell* cells = page_.cells.data() + row * fields.size();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].isText())
            layout_.setText(record_, i,
                            std::string_view(page_.text).substr(cells[i].offset, cells[i].length));
        else
            layout_.setNumber(record_, i, cells[i].number);
    }
    current_ = page_.rowids[row];
}

int KeyedStore::step(int direction) {
    if (sequence_ == Sequence::None) return rtl::NoRecErr;
    const bool kept = page_.direction == direction && pageValid();
    if (!kept || page_.handedOut == page_.rowids.size()) {
        // A page that ended its query says there is nothing more, while the file is as read.
        if (kept && page_.last) return rtl::NoRecErr;
        if (int e = readPage(direction)) return e;
        if (page_.rowids.empty()) {
            // Nothing there now; the next NEXT asks again (unless the file is unchanged).
            return rtl::NoRecErr;
        }
    }
    handOut();
    if (!fromStart_) {
        // On a sound file each step moves on in its order; one that does not has met damage
        // (record numbers or key values out of order in a page) and would go round in circles.
        const long long bound = direction > 0 ? nextAfter_ : previousBefore_;
        const int order =
            sequence_ == Sequence::Physical
                ? (current_ > bound) - (current_ < bound)
                : compareKeyOrder(sequenceKey_, record_, current_, position_.data(), bound);
        if (direction > 0 ? order <= 0 : order >= 0) {
            dropPage();
            return rtl::BadFileErr;
        }
    }
    fromStart_ = false;
    std::memcpy(position_.data(), record_, recordBytes_);
    nextAfter_ = previousBefore_ = current_;
    return 0;
}

int KeyedStore::compareKeyOrder(std::size_t key, const char* a, long long rowA, const char* b,
                                long long rowB) const {
    const auto& k = layout_.keys()[key];
    for (std::size_t f : k.components) {
        int c = 0;
        if (layout_.fields()[f].isText()) {
            c = rtl::compareKeyText(layout_.text(a, f), layout_.text(b, f),
                                    k.flags.caseInsensitive);
        } else {
            long long x = layout_.number(a, f), y = layout_.number(b, f);
            c = (x > y) - (x < y);
        }
        if (c != 0) return c;
    }
    return (rowA > rowB) - (rowA < rowB);
}

int KeyedStore::next() {
    return step(+1);
}

int KeyedStore::previous() {
    return step(-1);
}

} // namespace vx::data
