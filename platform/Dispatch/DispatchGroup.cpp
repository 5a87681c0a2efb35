/*
 * Keeps a count of work in flight in state shared by the group's copies. When the count falls back
 * to zero, leave wakes the blocked threads and submits the stored notifications to their queues.
 * Both waits go through one helper, and a timer on the current clock ends the one with a deadline.
 * The count and lists are touched under the state's mutex, while queues are called with it
 * released.
 */
#include "Dispatch/DispatchGroup.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Core/FatalError.h"
#include "Dispatch/BackgroundActivity.h"
#include "Dispatch/Clock.h"
#include "Dispatch/Thread.h"

struct DispatchGroup::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t inFlight = 0;
    // Queues are held by plain pointer, so a queue must outlive the notifications pending on it.
    std::vector<std::pair<DispatchQueue*, DispatchQueue::Work>> notifications;
    // The threads blocked in wait(), woken as the group empties.
    std::vector<std::shared_ptr<platform::BackgroundActivity::BlockedWait>> waiters;

    // Blocks (with `lock` held on the mutex) until the group is empty or `stop` holds; tells whether it is empty.
    bool waitUntilEmpty(std::unique_lock<std::mutex>& lock,
                        const std::shared_ptr<platform::BackgroundActivity::BlockedWait>& blocked,
                        const std::function<bool()>& stop) {
        // With an empty group or a deadline already past, the thread never blocks and stays
        // counted as busy.
        if (inFlight > 0 && !stop()) {
            blocked->suspend();
            waiters.push_back(blocked);
            changed.wait(lock, [&] { return inFlight == 0 || stop(); });
            // leave() empties the list itself, but a wait that ended by its deadline is still in
            // it.
            std::erase(waiters, blocked);
        }
        // The count decides, so a group that empties just as the deadline passes still reports
        // success.
        return inFlight == 0;
    }
};

DispatchGroup::DispatchGroup() : state_(std::make_shared<State>()) {}

void DispatchGroup::enter() {
    std::lock_guard lock(state_->mutex);
    ++state_->inFlight;
}

void DispatchGroup::leave() {
    std::vector<std::pair<DispatchQueue*, DispatchQueue::Work>> due;
    {
        std::lock_guard lock(state_->mutex);
        // Tested before the decrement, because the unsigned count would wrap round at zero.
        if (state_->inFlight == 0) fatalError("Unbalanced call to DispatchGroup::leave()");
        if (--state_->inFlight > 0) return;
        // Taking the list out leaves it empty, so a group that is entered again does not repeat
        // old notifications.
        due = std::exchange(state_->notifications, {});
        for (const auto& waiter : std::exchange(state_->waiters, {})) waiter->wake();
    }
    state_->changed.notify_all();
    for (auto& [queue, work] : due) queue->async(std::move(work));
}

void DispatchGroup::notify(DispatchQueue& queue, DispatchQueue::Work work) {
    {
        std::lock_guard lock(state_->mutex);
        // Test and storing share one lock, so the last leave() cannot slip in between and strand
        // the notification.
        if (state_->inFlight > 0) {
            state_->notifications.emplace_back(&queue, std::move(work));
            return;
        }
    }
    queue.async(std::move(work));
}

void DispatchGroup::wait() {
    if (platform::Thread::isMainThread()) fatalError("DispatchGroup::wait() would block the main thread");
    const auto blocked = std::make_shared<platform::BackgroundActivity::BlockedWait>();
    std::unique_lock lock(state_->mutex);
    state_->waitUntilEmpty(lock, blocked, [] { return false; });
}

bool DispatchGroup::wait(DispatchTime deadline) {
    if (platform::Thread::isMainThread()) fatalError("DispatchGroup::wait() would block the main thread");
    // The deadline is on the current clock, which a test may move by hand, so the clock wakes the waiter.
    const auto blocked = std::make_shared<platform::BackgroundActivity::BlockedWait>();
    // Shared with the timer callback, which may still be running after this call has returned:
    // cancel does not stop a timer that has already fired.
    auto expired = std::make_shared<bool>(false);
    const auto clock = platform::Clock::current();
    // Scheduled before the mutex is taken. If the timer fires at once, the flag is already set
    // when the helper first checks it.
    const auto timer = clock->schedule(deadline, [state = state_, expired, blocked] {
        {
            std::lock_guard lock(state->mutex);
            *expired = true;
            blocked->wake();
        }
        state->changed.notify_all();
    });
    std::unique_lock lock(state_->mutex);
    const bool finished = state_->waitUntilEmpty(lock, blocked, [&] { return *expired; });
    // Released first, so the clock is not called with the group's mutex held.
    lock.unlock();
    clock->cancel(timer);
    return finished;
}
