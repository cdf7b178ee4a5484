// The queue behind a browse's list, seen without its record type: the browse fills it from
// the view, one row a record, through the field pairs it was given.
#pragma once

#include <cstddef>

#include "platform/rtl/queue.h"

namespace vx::abc {

class BrowseQueue {
public:
    virtual ~BrowseQueue() = default;
    virtual void FREE() = 0;
    virtual void ADD() = 0;
    virtual void GET(std::size_t row) = 0;
    virtual void PUT() = 0;
    virtual std::size_t RECORDS() const = 0;
    virtual void clearBuffer() = 0;
    virtual rtl::RowSource& rows() = 0;
};

template <class Record> class BrowseQueueOf final : public BrowseQueue {
public:
    explicit BrowseQueueOf(rtl::Queue<Record>& queue) : queue_(queue) {}
    void FREE() override { queue_.FREE(); }
    void ADD() override { queue_.ADD(); }
    void GET(std::size_t row) override { queue_.GET(row); }
    void PUT() override { queue_.PUT(); }
    std::size_t RECORDS() const override { return queue_.RECORDS(); }
    void clearBuffer() override { queue_.buffer = Record{}; }
    rtl::RowSource& rows() override { return queue_; }

private:
    rtl::Queue<Record>& queue_;
};

} // namespace vx::abc
