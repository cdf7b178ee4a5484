// A display without a screen: it keeps the change records the model sends until its
// owner (the test driver) takes them on its own thread.
#pragma once

#include <deque>
#include <mutex>

#include "platform/ui/display.h"

namespace vx::ui {

class HeadlessDisplay final : public Display {
public:
    void apply(Change change) override {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(change));
    }
    std::deque<Change> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(pending_, {});
    }

private:
    std::mutex mutex_;
    std::deque<Change> pending_;
};

} // namespace vx::ui
