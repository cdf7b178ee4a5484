/*
 * Reads the primary file through a data::View built for the current sort order's key and the
 * applied filter, and keeps each order's range as pairs of a field and a value function. Reset,
 * ResetToEnd, Next and Previous walk the view and skip records outside the range. RangeRecords,
 * RowOf and PositionOfRow count positions in the key's index for a scroll bar. SetSort and
 * ApplyFilter close the view so the next Open rebuilds it. The counting methods save and restore
 * the record buffer and clear the error code afterwards.
 */
#include "platform/abc/view_manager.h"

#include <algorithm>
#include <climits>

#include "platform/abc/relation_manager.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/expression.h"
#include "platform/rtl/text.h"

namespace vx::abc {

using rtl::ERRORCODE;

namespace {

// Compared as the key compares them: a case-insensitive key holds "FRA" and "fra" together,
// so a range on it must take both.
bool sameValue(const rtl::Value& a, const rtl::Value& b, bool caseInsensitive) {
    // A number on either side compares both as numbers; text compares by the key's rules.
    if (a.isNumber() || b.isNumber()) return a.number() == b.number();
    return rtl::compareKeyText(a.text(), b.text(), caseInsensitive) == 0;
}

} // namespace

ViewManager::~ViewManager() {
    // Every name bound in Init is unbound, so filter expressions stop reading fields of this file.
    for (const auto& name : bound_) rtl::UNBIND(name);
}

void ViewManager::Init(RelationManager& primary) {
    primary_ = &primary;
    orders_.clear();
    order_ = 0;
    filters_.clear();
    applied_.clear();
    view_.reset();
    data::File& f = file();
    for (std::size_t i = 0; i < f.fieldCount(); ++i) {
        const std::string& name = f.layout().fields()[i].name;
        // The lambda holds the file and the field index, so each evaluation reads the field's
        // current value in the buffer.
        rtl::BIND(name, [&f, i] { return f.field(i); });
        bound_.push_back(name);
    }
}

void ViewManager::Kill() {
    Close();
    for (const auto& name : bound_) rtl::UNBIND(name);
    bound_.clear();
}

data::File& ViewManager::file() const {
    return primary_->Me().file();
}

int ViewManager::AddSortOrder(const data::Key& key) {
    orders_.push_back({key.index(), {}});
    // Only the first order added is put in force; for example, the third call returns 3 and leaves
    // order 1 current.
    if (order_ == 0) order_ = 1;
    return static_cast<int>(orders_.size());
}

bool ViewManager::SetSort(int order) {
    if (order < 1 || order > static_cast<int>(orders_.size()) || order == order_) return false;
    order_ = order;
    // Closing makes the next Open build the view on the new key.
    Close();
    return true;
}

const data::Key* ViewManager::currentKey() const {
    if (order_ == 0) return nullptr;
    return &file().key(orders_[static_cast<std::size_t>(order_ - 1)].key);
}

void ViewManager::AddRange(std::size_t field, std::function<rtl::Value()> value) {
    if (orders_.empty()) return;
    orders_.back().range.push_back({field, std::move(value)});
}

void ViewManager::AddRange(RelationManager& parent) {
    const auto* links = primary_->linkFrom(parent);
    if (!links) return;
    for (auto [parentField, childField] : *links) {
        RelationManager* p = &parent;
        std::size_t pf = parentField;
        // The parent and the field index are captured rather than the value, so each restart reads
        // the parent's current record.
        AddRange(childField, [p, pf] { return p->Me().file().field(pf); });
    }
}

void ViewManager::SetFilter(std::string_view filter) {
    SetFilter(filter, kStandardFilterId);
}

void ViewManager::SetFilter(std::string_view filter, std::string_view id) {
    std::string text(rtl::clipped(filter));
    if (text.empty())
        filters_.erase(std::string(id));
    else
        filters_[std::string(id)] = text;
}

std::string ViewManager::GetFilter(std::string_view id) const {
    auto it = filters_.find(std::string(id));
    return it == filters_.end() ? std::string() : it->second;
}

void ViewManager::ApplyFilter() {
    std::string combined;
    // A single filter is used as it is; several are each put in parentheses and joined by AND in
    // id order, so "A=1" and "B=2" give "(A=1) AND (B=2)". With no filters the result is an empty
    // string.
    if (filters_.size() == 1) {
        combined = filters_.begin()->second;
    } else {
        for (const auto& [id, filter] : filters_) {
            if (!combined.empty()) combined += " AND ";
            combined += "(" + filter + ")";
        }
    }
    // The view is rebuilt only when the combined text changed.
    if (combined != applied_) {
        applied_ = combined;
        Close();
    }
}

int ViewManager::Open() {
    // An open view is kept as it is, so filter and key changes take effect only after Close.
    if (view_ && view_->isOpen()) return Benign;
    view_ = std::make_unique<data::View>(file(), currentKey());
    if (!applied_.empty()) view_->setFilter(applied_);
    view_->OPEN();
    return ERRORCODE() ? Notify : Benign;
}

void ViewManager::Close() {
    if (view_) view_->CLOSE();
    view_.reset();
}

void ViewManager::setRangeInBuffer() const {
    if (order_ == 0) return;
    for (const auto& r : orders_[static_cast<std::size_t>(order_ - 1)].range)
        file().setField(r.field, r.value());
}

std::vector<rtl::Value> ViewManager::rangeValues() const {
    std::vector<rtl::Value> out;
    if (order_ == 0) return out;
    for (const auto& r : orders_[static_cast<std::size_t>(order_ - 1)].range)
        out.push_back(r.value());
    return out;
}

bool ViewManager::inRange() const {
    if (order_ == 0) return true;
    const data::Key* key = currentKey();
    const bool caseInsensitive = key && key->declaration().flags.caseInsensitive;
    for (const auto& r : orders_[static_cast<std::size_t>(order_ - 1)].range)
        if (!sameValue(file().field(r.field), r.value(), caseInsensitive)) return false;
    return true;
}

bool ViewManager::rangeLeadsKey() const {
    const data::Key* key = currentKey();
    if (!key) return false;
    const auto& range = orders_[static_cast<std::size_t>(order_ - 1)].range;
    const auto& components = key->declaration().components;
    if (range.size() > components.size()) return false;
    for (std::size_t i = 0; i < range.size(); ++i)
        if (range[i].field != components[i]) return false;
    return true;
}

int ViewManager::Reset() {
    if (Open() != Benign) return Notify;
    deletedCurrent_ = false;
    // When the range fields are the key's first components, the view starts at the range's first
    // key value; otherwise it starts at the beginning and step skips records outside the range.
    if (order_ != 0 && !orders_[static_cast<std::size_t>(order_ - 1)].range.empty() &&
        rangeLeadsKey()) {
        file().CLEAR();
        setRangeInBuffer();
        view_->SETFromBuffer();
    } else {
        view_->SET();
    }
    return ERRORCODE() ? Notify : Benign;
}

void ViewManager::setAfterRange(bool highest) const {
    const data::Key* key = currentKey();
    if (!key) return;
    const auto& declaration = key->declaration();
    const auto& components = declaration.components;
    const std::size_t ranged =
        rangeLeadsKey() ? orders_[static_cast<std::size_t>(order_ - 1)].range.size() : 0;
    // The byte that sorts last in the key's order: 255 for exact keys; for keys without case
    // the one whose upper case sorts last. Text sorts first blank.
    unsigned char last = 255;
    // Scans from 255 down, keeping each byte that compares greater, without case, than the one
    // kept so far.
    if (declaration.flags.caseInsensitive)
        for (int c = 255; c >= 1; --c)
            if (rtl::compareKeyText(std::string(1, static_cast<char>(c)),
                                    std::string(1, static_cast<char>(last)), true) > 0)
                last = static_cast<unsigned char>(c);
    // Only components after the range are set, and range components keep their values. Numeric
    // types take the ends of their span, so SHORT gets -32768 or 32767.
    for (std::size_t i = ranged; i < components.size(); ++i) {
        const auto& field = file().layout().fields()[components[i]];
        double lowest = 0, top = 0;
        switch (field.type) {
        case data::FieldType::STRING:
        case data::FieldType::CSTRING:
            // A CSTRING keeps a byte for its terminator.
            file().setField(components[i],
                            rtl::Value(highest ? std::string(field.type == data::FieldType::CSTRING
                                                                 ? field.size - 1
                                                                 : field.size,
                                                             static_cast<char>(last))
                                               : std::string()));
            continue;
        case data::FieldType::BYTE:
            top = 255.0;
            break;
        case data::FieldType::SHORT:
            lowest = -32768.0;
            top = 32767.0;
            break;
        case data::FieldType::USHORT:
            top = 65535.0;
            break;
        case data::FieldType::LONG:
            lowest = -2147483648.0;
            top = 2147483647.0;
            break;
        case data::FieldType::ULONG:
            top = 4294967295.0;
            break;
        }
        file().setField(components[i], rtl::Value(highest ? top : lowest));
    }
}

long long ViewManager::recordsBeforeRange() {
    const data::Key* key = currentKey();
    if (!key || !rangeLeadsKey() || orders_[static_cast<std::size_t>(order_ - 1)].range.empty())
        return 0;
    file().CLEAR();
    setRangeInBuffer();
    setAfterRange(false);
    // With the range fields set and the rest at their lowest, the rank is the number of key
    // entries before the range's first one.
    return file().rankInKey(*key, LLONG_MIN);
}

long long ViewManager::RangeRecords() {
    const data::Key* key = currentKey();
    if (!key || !file().isOpen()) return 0;
    const std::string saved = primary_->Me().SaveBuffer();
    file().CLEAR();
    setRangeInBuffer();
    // The number of leading key components to match is the range's size when the range leads the
    // key, and 0 otherwise.
    const long long count = file().countInKey(
        *key, rangeLeadsKey() ? orders_[static_cast<std::size_t>(order_ - 1)].range.size() : 0);
    const bool failed = ERRORCODE() != 0;
    primary_->Me().RestoreBuffer(saved);
    // The error is cleared so the caller does not see a counting failure, which shows only as 0.
    rtl::clearError();
    return failed ? 0 : count;
}

long long ViewManager::RowOf(long long position) {
    const data::Key* key = currentKey();
    if (!key || !position || !file().isOpen()) return 0;
    const std::string saved = primary_->Me().SaveBuffer();
    long long row = 0;
    const long long before = recordsBeforeRange();
    file().GET(position);
    if (!ERRORCODE()) {
        const long long rank = file().rankInKey(*key, position);
        // The row is the rank less the records before the range, counted from 1: before 10 and
        // rank 12 give row 3. A rank before the range is clamped to 0.
        if (!ERRORCODE()) row = rank - before + 1;
    }
    primary_->Me().RestoreBuffer(saved);
    rtl::clearError();
    return std::max(row, 0LL);
}

long long ViewManager::PositionOfRow(long long row) {
    const data::Key* key = currentKey();
    if (!key || row < 1 || !file().isOpen()) return 0;
    const std::string saved = primary_->Me().SaveBuffer();
    // Row 1 maps to rank recordsBeforeRange(), the range's first entry.
    long long position = file().recordAtRank(*key, recordsBeforeRange() + row - 1);
    // Past the range's last record the key goes on with records outside it.
    if (position && !ERRORCODE()) {
        file().GET(position);
        if (ERRORCODE() || !inRange()) position = 0;
    }
    const bool failed = ERRORCODE() != 0;
    primary_->Me().RestoreBuffer(saved);
    rtl::clearError();
    return failed ? 0 : position;
}

int ViewManager::ResetToEnd() {
    if (Open() != Benign) return Notify;
    deletedCurrent_ = false;
    // Works as Reset does, but with the key fields after the range set highest, so the view starts
    // just past the range.
    if (order_ != 0 && !orders_[static_cast<std::size_t>(order_ - 1)].range.empty() &&
        rangeLeadsKey()) {
        file().CLEAR();
        setRangeInBuffer();
        setHighestAfterRange();
        view_->SETFromBuffer();
    } else {
        view_->SET();
    }
    return ERRORCODE() ? Notify : Benign;
}

int ViewManager::step(bool forward) {
    if (!view_ || !view_->isOpen()) return Notify;
    for (;;) {
        forward ? view_->NEXT() : view_->PREVIOUS();
        // Running off the file gives Notify; any other error gives Fatal.
        if (ERRORCODE()) return ERRORCODE() == rtl::NoRecErr ? Notify : Fatal;
        if (inRange()) return Benign;
        // With a range that does not lead the key, out-of-range records are scattered through the
        // order, so the loop keeps reading.
        if (rangeLeadsKey()) return Notify; // left the range: no more rows this way
    }
}

int ViewManager::Next() {
    deletedCurrent_ = false;
    return step(true);
}

int ViewManager::Previous() {
    deletedCurrent_ = false;
    return step(false);
}

int ViewManager::Reposition(long long position) {
    if (Open() != Benign) return Notify;
    view_->RESET(position);
    return ERRORCODE() ? Notify : Benign;
}

int ViewManager::Reget(long long position) {
    return primary_->Me().Fetch(position);
}

bool ViewManager::InView(long long position) {
    // The record is read, checked against the range, then checked against the view's filter;
    // errors from that check are cleared.
    if (!position || Open() != Benign || Reget(position) != Benign || !inRange()) return false;
    const bool taken = view_->takes();
    rtl::clearError();
    return taken;
}

int ViewManager::PutRecord() {
    return primary_->Me().Update();
}

int ViewManager::DeleteRecord() {
    int level = primary_->Me().DeleteRecord(false);
    if (level == Benign) deletedCurrent_ = true;
    return level;
}

long long ViewManager::Position() const {
    return data::POSITION(file());
}

int ViewManager::PrimeRecord(bool suppressClear) {
    if (!suppressClear) file().CLEAR();
    int level = primary_->Me().PrimeRecord(true);
    // Range fields are set after priming so they override whatever priming put there.
    setRangeInBuffer();
    return level;
}

} // namespace vx::abc
