#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "Dispatch/DispatchQueue.h"

namespace platform::detail {

// The main queue's storage; MainRunLoop runs it.
class MainQueue final : public DispatchQueue {
public:
    static MainQueue& shared();

    void async(Work work) override;

    // Takes the oldest item, waiting for one until `deadline` (real time; none waits without end); none when the
    // wait ended empty-handed, also when stop was requested.
    Work take(std::optional<std::chrono::steady_clock::time_point> deadline);
    Work takeReady();
    bool isEmpty();
    void requestStop();
    bool consumeStopRequest();

private:
    MainQueue() : DispatchQueue("main") {}

    std::mutex mutex_;
    std::condition_variable workArrived_;
    std::deque<Work> waiting_;
    // The threads blocked in take(): posting wakes one only when there is one, so a busy main queue does not pay for
    // waking nobody.
    int takersWaiting_ = 0;
    bool stopRequested_ = false;
};

}  // namespace platform::detail
