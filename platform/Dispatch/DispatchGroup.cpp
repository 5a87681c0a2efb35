#include "Dispatch/DispatchGroup.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "Core/FatalError.h"
#include "Dispatch/Clock.h"
#include "Dispatch/Thread.h"

struct DispatchGroup::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t inFlight = 0;
    std::vector<std::pair<DispatchQueue*, DispatchQueue::Work>> notifications;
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
        if (state_->inFlight == 0) fatalError("Unbalanced call to DispatchGroup::leave()");
        if (--state_->inFlight > 0) return;
        due = std::exchange(state_->notifications, {});
    }
    state_->changed.notify_all();
    for (auto& [queue, work] : due) queue->async(std::move(work));
}

void DispatchGroup::notify(DispatchQueue& queue, DispatchQueue::Work work) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->inFlight > 0) {
            state_->notifications.emplace_back(&queue, std::move(work));
            return;
        }
    }
    queue.async(std::move(work));
}

void DispatchGroup::wait() {
    if (platform::Thread::isMainThread()) fatalError("DispatchGroup::wait() would block the main thread");
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [this] { return state_->inFlight == 0; });
}

bool DispatchGroup::wait(DispatchTime deadline) {
    if (platform::Thread::isMainThread()) fatalError("DispatchGroup::wait() would block the main thread");
    // The deadline is on the current clock, which a test may move by hand, so the clock wakes the waiter.
    auto expired = std::make_shared<bool>(false);
    const auto clock = platform::Clock::current();
    const auto timer = clock->schedule(deadline, [state = state_, expired] {
        {
            std::lock_guard lock(state->mutex);
            *expired = true;
        }
        state->changed.notify_all();
    });
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [&] { return state_->inFlight == 0 || *expired; });
    const bool finished = state_->inFlight == 0;
    lock.unlock();
    clock->cancel(timer);
    return finished;
}
