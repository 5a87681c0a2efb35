/*
 * Keeps timers in a map ordered by deadline and id, with a second map from id to deadline so that
 * a timer can be cancelled by id alone. Both maps change together under one mutex. Moving the
 * clock goes through fireDue(), which steps from deadline to deadline and calls the timers outside
 * the lock.
 */
#include "Dispatch/ManualClock.h"

#include "Dispatch/MainRunLoop.h"
#include "Dispatch/Thread.h"

namespace platform {

std::shared_ptr<ManualClock> ManualClock::install() {
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    return clock;
}

ManualClock::ManualClock(Date startDate) : startDate_(startDate) {}

DispatchTime ManualClock::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

Clock::Date ManualClock::date() const {
    std::lock_guard lock(mutex_);
    return startDate_ + std::chrono::duration_cast<Date::duration>(now_.sinceClockStart);
}

Clock::TimerId ManualClock::schedule(DispatchTime deadline, std::function<void()> fire) {
    std::lock_guard lock(mutex_);
    const TimerId id = nextId_++;
    timers_.emplace(Key(deadline, id), std::move(fire));
    deadlines_.emplace(id, deadline);
    // Wakes all waiters, since each may be waiting for a different count.
    timerScheduled_.notify_all();
    return id;
}

void ManualClock::cancel(TimerId timer) {
    std::function<void()> forgotten;  // released outside the lock: it may own objects whose destructors schedule
    std::lock_guard lock(mutex_);
    const auto found = deadlines_.find(timer);
    // A timer that has fired or was already cancelled is in neither map, so cancelling it again
    // does nothing.
    if (found == deadlines_.end()) return;
    const auto entry = timers_.find(Key(found->second, timer));
    forgotten = std::move(entry->second);
    timers_.erase(entry);
    deadlines_.erase(found);
}

void ManualClock::advance(TimeInterval seconds) {
    fireDue(now() + seconds);
}

bool ManualClock::advanceToNextTimer() {
    const auto deadline = nextDeadline();
    if (!deadline) return false;
    fireDue(*deadline);
    return true;
}

void ManualClock::fireDue(DispatchTime until) {
    for (;;) {
        std::function<void()> fire;
        {
            std::lock_guard lock(mutex_);
            if (timers_.empty() || timers_.begin()->first.first > until) break;
            const auto first = timers_.begin();
            // The clock stands at the timer's own deadline while it fires, so a follow-up is
            // measured from there. A deadline already past fires at the present time; the clock
            // does not go back.
            if (first->first.first > now_) now_ = first->first.first;
            fire = std::move(first->second);
            deadlines_.erase(first->first.second);
            timers_.erase(first);
        }
        // Called without the lock because the callback may read the clock, schedule or cancel,
        // which all lock the same mutex.
        fire();
        if (Thread::isMainThread()) MainRunLoop::drain();
    }
    {
        std::lock_guard lock(mutex_);
        // Covers the rest of the way after the last due timer: advance(5) with timers at 1 and 2
        // ends at 5, not 2.
        if (until > now_) now_ = until;
    }
    if (Thread::isMainThread()) MainRunLoop::drain();
}

std::size_t ManualClock::pendingTimerCount() const {
    std::lock_guard lock(mutex_);
    return timers_.size();
}

std::optional<DispatchTime> ManualClock::nextDeadline() const {
    std::lock_guard lock(mutex_);
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first.first;
}

bool ManualClock::waitForPendingTimers(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return timerScheduled_.wait_for(lock, timeout, [&] { return timers_.size() >= count; });
}

}  // namespace platform
