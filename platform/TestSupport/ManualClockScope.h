#pragma once

#include <memory>

#include "Dispatch/ManualClock.h"

namespace test_support {

// A new manual clock, at time zero, as the current clock while it lives; the clock that was current before comes
// back at the end, so no test leaves a stopped clock to the next one. Reads as the clock: `clock->advance(5)`.
class ManualClockScope {
public:
    ManualClockScope() = default;
    ~ManualClockScope() { platform::Clock::setCurrent(previous_); }
    ManualClockScope(const ManualClockScope&) = delete;
    ManualClockScope& operator=(const ManualClockScope&) = delete;

    platform::ManualClock* operator->() const { return clock_.get(); }
    platform::ManualClock& operator*() const { return *clock_; }
    const std::shared_ptr<platform::ManualClock>& shared() const { return clock_; }

private:
    std::shared_ptr<platform::Clock> previous_ = platform::Clock::current();
    std::shared_ptr<platform::ManualClock> clock_ = platform::ManualClock::install();
};

}  // namespace test_support
