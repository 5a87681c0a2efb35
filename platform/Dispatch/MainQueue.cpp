/*
 * Holds the main queue's items in a deque behind one mutex: posting appends at the back, and the
 * run loop takes from the front. Items are returned to the caller and run outside the lock, so a
 * running item can post more work without deadlock.
 */
#include "Dispatch/MainQueue.h"

#include <utility>

namespace platform::detail {

MainQueue& MainQueue::shared() {
    // Never destroyed: other threads may still post to it while static objects are torn down at exit.
    static auto* queue = new MainQueue();
    return *queue;
}

void MainQueue::async(Work work) {
    bool takerWaits = false;
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(work));
        takerWaits = takersWaiting_ > 0;
    }
    // A taker counts itself under the mutex before it checks for work, so it is either counted
    // here or finds the new item itself; no wake-up is lost.
    if (takerWaits) workArrived_.notify_one();
}

DispatchQueue::Work MainQueue::take(std::optional<std::chrono::steady_clock::time_point> deadline) {
    std::unique_lock lock(mutex_);
    const auto ready = [this] { return !waiting_.empty() || stopRequested_; };
    ++takersWaiting_;
    if (deadline) {
        workArrived_.wait_until(lock, *deadline, ready);
    } else {
        workArrived_.wait(lock, ready);
    }
    --takersWaiting_;
    // Decided by the deque, not by the stop flag: with a stop pending, a waiting item is still
    // handed out. The flag stays set until consumeStopRequest().
    if (waiting_.empty()) return nullptr;
    Work work = std::move(waiting_.front());
    waiting_.pop_front();
    return work;
}

DispatchQueue::Work MainQueue::takeReady() {
    std::lock_guard lock(mutex_);
    if (waiting_.empty()) return nullptr;
    Work work = std::move(waiting_.front());
    waiting_.pop_front();
    return work;
}

bool MainQueue::isEmpty() {
    std::lock_guard lock(mutex_);
    return waiting_.empty();
}

void MainQueue::requestStop() {
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = true;
    }
    workArrived_.notify_one();
}

bool MainQueue::consumeStopRequest() {
    std::lock_guard lock(mutex_);
    return std::exchange(stopRequested_, false);
}

}  // namespace platform::detail
