/*
 * Holds the replaceable current clock and implements the real one with a single timer thread.
 * Scheduling and cancelling edit two maps under the timer mutex: one sorted by deadline, from
 * which the thread takes the earliest timer, and one from id to deadline, by which cancel finds
 * its entry. The thread sleeps until that deadline or a change, and runs callbacks with the mutex
 * released.
 */
#include "Dispatch/Clock.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

namespace {
std::mutex currentMutex;

// Never destroyed: work still running on other threads while the process exits (an image written to the disk
// cache) reads the clock after the static objects have gone.
std::shared_ptr<Clock>& currentClock() {
    static auto* const clock = new std::shared_ptr<Clock>(std::make_shared<RealClock>());
    return *clock;
}
}  // namespace

// The returned pointer shares ownership, so a caller can go on using its clock after another has
// been installed.
std::shared_ptr<Clock> Clock::current() {
    std::lock_guard lock(currentMutex);
    return currentClock();
}

void Clock::setCurrent(std::shared_ptr<Clock> clock) {
    std::lock_guard lock(currentMutex);
    currentClock() = std::move(clock);
}

struct RealClock::TimerThread {
    std::mutex mutex;
    std::condition_variable changed;
    // The id in the key keeps timers with equal deadlines apart and fires them in the order they
    // were scheduled.
    std::map<std::pair<std::chrono::steady_clock::time_point, TimerId>, std::function<void()>> timers;
    std::map<TimerId, std::chrono::steady_clock::time_point> deadlines;
    TimerId nextId = 1;
    bool stopping = false;
    std::thread thread;

    void loop() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (timers.empty()) {
                changed.wait(lock);
                continue;
            }
            const auto first = timers.begin();
            // A copy: the wait reads the deadline again after waking, when cancel may have erased the timer.
            const auto deadline = first->first.first;
            // Checked afresh after each wake, since the wake may be spurious or due to a new,
            // earlier timer.
            if (std::chrono::steady_clock::now() < deadline) {
                changed.wait_until(lock, deadline);
                continue;
            }
            // Both entries go before the mutex is released, so a cancel during the callback finds
            // nothing, and the callback itself can schedule or cancel without deadlock.
            auto fire = std::move(first->second);
            deadlines.erase(first->first.second);
            timers.erase(first);
            lock.unlock();
            fire();
            lock.lock();
        }
    }
};

RealClock::RealClock() : timers_(std::make_unique<TimerThread>()), start_(std::chrono::steady_clock::now()) {
    // The thread holds a plain pointer, which stays valid because the destructor joins it before
    // timers_ is released.
    timers_->thread = std::thread([timers = timers_.get()] { timers->loop(); });
}

// Timers still pending are dropped without firing; a callback already running is waited for.
RealClock::~RealClock() {
    {
        std::lock_guard lock(timers_->mutex);
        timers_->stopping = true;
    }
    timers_->changed.notify_all();
    timers_->thread.join();
}

DispatchTime RealClock::now() const { return {std::chrono::steady_clock::now() - start_}; }

Clock::Date RealClock::date() const { return std::chrono::system_clock::now(); }

Clock::TimerId RealClock::schedule(DispatchTime deadline, std::function<void()> fire) {
    // Deadlines count from the clock's start: for a clock started at steady time 100 s, a deadline
    // of 2.5 s becomes 102.5 s.
    const auto when = start_ + deadline.sinceClockStart;
    std::lock_guard lock(timers_->mutex);
    const TimerId id = timers_->nextId++;
    timers_->timers.emplace(std::pair(when, id), std::move(fire));
    timers_->deadlines.emplace(id, when);
    timers_->changed.notify_all();
    return id;
}

void RealClock::cancel(TimerId timer) {
    std::function<void()> forgotten;  // released outside the lock: it may own objects whose destructors schedule
    // Locals are destroyed in reverse order, so the lock is released before `forgotten`.
    std::lock_guard lock(timers_->mutex);
    const auto found = timers_->deadlines.find(timer);
    if (found == timers_->deadlines.end()) return;
    const auto entry = timers_->timers.find(std::pair(found->second, timer));
    forgotten = std::move(entry->second);
    timers_->timers.erase(entry);
    timers_->deadlines.erase(found);
}

}  // namespace platform

DispatchTime DispatchTime::now() { return platform::Clock::current()->now(); }
