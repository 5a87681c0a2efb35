#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "Dispatch/Clock.h"

namespace platform {

// A clock that stands still until a test moves it. Moving it fires the timers that fall due one deadline at a time,
// in deadline order (timers with one deadline in the order they were scheduled); when the mover is the main thread,
// the main queue is drained after each timer fires, so work that a timer hands to the main queue, and the timers that
// work schedules in turn, run in a fixed order.
class ManualClock final : public Clock {
public:
    // Makes a new manual clock, at time zero, the current clock.
    static std::shared_ptr<ManualClock> install();

    explicit ManualClock(Date startDate = Date(std::chrono::hours(24 * 365 * 56)));

    DispatchTime now() const override;
    Date date() const override;
    TimerId schedule(DispatchTime deadline, std::function<void()> fire) override;
    void cancel(TimerId timer) override;

    void advance(TimeInterval seconds);
    // Moves to the earliest pending deadline and fires what falls due there; false when no timer is pending.
    bool advanceToNextTimer();

    std::size_t pendingTimerCount() const;
    std::optional<DispatchTime> nextDeadline() const;
    // Blocks the caller (in real time, at most `timeout`) until at least `count` timers are pending: how a test waits
    // for background work to schedule its next step before moving the clock.
    bool waitForPendingTimers(std::size_t count, std::chrono::milliseconds timeout);

private:
    void fireDue(DispatchTime until);

    using Key = std::pair<DispatchTime, TimerId>;
    mutable std::mutex mutex_;
    std::condition_variable timerScheduled_;
    std::map<Key, std::function<void()>> timers_;
    std::map<TimerId, DispatchTime> deadlines_;
    DispatchTime now_{};
    Date startDate_;
    TimerId nextId_ = 1;
};

}  // namespace platform
