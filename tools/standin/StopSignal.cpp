/*
 * Turns one mutex-guarded flag, which nothing lowers again, into waits that a single raise ends
 * for every waiting thread.
 */
#include "standin/StopSignal.h"

#include <chrono>

namespace standin {

bool StopSignal::waitFor(double seconds) {
    std::unique_lock lock(mutex_);
    // Zero or negative time skips the wait but still reports an earlier stop.
    if (seconds <= 0) return !raised_;
    return !changed_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return raised_; });
}

void StopSignal::waitUntilRaised() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return raised_; });
}

void StopSignal::raise() {
    {
        std::lock_guard lock(mutex_);
        raised_ = true;
    }
    changed_.notify_all();
}

}  // namespace standin
