// The view manager: a view of the primary file in one of several sort orders (keys), within
// an optional range, through filters kept under text ids. Setting an empty filter under an id
// removes it; ApplyFilter combines every filter with AND. The one-argument SetFilter files
// its filter under the id "5 Standard".
//
// Reading from code: Reset restarts at the first row, Next and Previous step (Notify at the
// end), Reposition starts again at a row's position, Reget reads a row by its position,
// PutRecord writes the record buffer back, DeleteRecord deletes the current row (Next goes on
// with the row after it).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/abc/levels.h"
#include "platform/data/view.h"
#include "platform/rtl/value.h"

namespace vx::abc {

class RelationManager;

inline constexpr std::string_view kStandardFilterId = "5 Standard";

class ViewManager {
public:
    ViewManager() = default;
    virtual ~ViewManager();
    ViewManager(const ViewManager&) = delete;
    ViewManager& operator=(const ViewManager&) = delete;

    // The view reads the calling thread's file of `primary`. Every field of the file is
    // bound for filter expressions under its name ("PRO:PROJECT").
    virtual void Init(RelationManager& primary);
    virtual void Kill();
    RelationManager& Primary() const { return *primary_; }

    // Sort orders, numbered from 1 in the order they are added; the first is in force.
    int AddSortOrder(const data::Key& key);
    // Puts order `order` in force; true when it changed.
    virtual bool SetSort(int order);
    int currentOrder() const { return order_; }
    int sortOrders() const { return static_cast<int>(orders_.size()); }
    const data::Key* currentKey() const;

    // A range of the latest sort order: rows whose field equals a value read when the view
    // restarts, or whose link fields equal the parent's record (a relation).
    void AddRange(std::size_t field, std::function<rtl::Value()> value);
    void AddRange(RelationManager& parent);

    virtual void SetFilter(std::string_view filter);
    virtual void SetFilter(std::string_view filter, std::string_view id);
    std::string GetFilter(std::string_view id = kStandardFilterId) const;
    virtual void ApplyFilter();
    // The filter in force after ApplyFilter: every filter ANDed, empty for none.
    const std::string& appliedFilter() const { return applied_; }

    virtual int Open();
    virtual void Close();
    virtual int Reset();
    // Restarts at the view's end: Previous reads its last row first. Within a range that
    // leads the key it starts just past the range's last key value, so that neither the rows
    // of the range nor those after it are read to get there.
    int ResetToEnd();
    virtual int Next();
    virtual int Previous();
    virtual int Reposition(long long position);
    virtual int Reget(long long position);
    // True when the record at `position` is one of the view's (in its range, taken by its
    // filter), told by reading that record alone; the record buffer then holds it.
    bool InView(long long position);
    virtual int PutRecord();
    virtual int DeleteRecord();
    long long Position() const;

    // The view's records as a scroll bar over them counts them, by their place in the sort
    // order's key: the records of the range (the filter not applied, so a filter that passes
    // every record gives the rows the list shows), the row among them of the record at
    // `position` (1-based; 0 when it cannot be told), and the record at row `row` (0 past
    // the end). Each counts in the key's index, never reading the records between.
    long long RangeRecords();
    long long RowOf(long long position);
    long long PositionOfRow(long long row);

    // A new record for this view: cleared, numbered, its range fields set.
    virtual int PrimeRecord(bool suppressClear = false);
    // The range values as they would be read now, to see whether they changed.
    std::vector<rtl::Value> rangeValues() const;

protected:
    // True when the record in the buffer lies in the range.
    bool inRange() const;
    // True when the range fields lead the key, so leaving them ends the view.
    bool rangeLeadsKey() const;
    data::File& file() const;

private:
    struct RangeField {
        std::size_t field;
        std::function<rtl::Value()> value;
    };
    struct SortOrder {
        std::size_t key;
        std::vector<RangeField> range;
    };
    void setRangeInBuffer() const;
    // The key's fields after the range at the highest (or lowest) values they sort by.
    void setHighestAfterRange() const { setAfterRange(true); }
    void setAfterRange(bool highest) const;
    // The records of the key's order before the range's first one (0 without a range).
    long long recordsBeforeRange();
    int step(bool forward);

    RelationManager* primary_ = nullptr;
    std::vector<SortOrder> orders_;
    int order_ = 0;
    std::map<std::string, std::string> filters_;
    std::string applied_;
    std::unique_ptr<data::View> view_;
    std::vector<std::string> bound_;
    bool deletedCurrent_ = false;
};

} // namespace vx::abc
