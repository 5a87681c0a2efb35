#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

#include "Dispatch/MainRunLoop.h"
#include "Dispatch/Thread.h"

namespace test_support {

// A value handed over by a callback on any thread, noting whether it ran on the main thread. The main queue runs
// while the test waits for it, so work that passes through the main queue (prompt answers) gets done. The callback
// must not outlive the Awaited.
template <class T>
class Awaited {
public:
    std::function<void(T)> callback() {
        return [this](T value) {
            std::lock_guard lock(mutex_);
            onMainThread_ = platform::Thread::isMainThread();
            value_.emplace(std::move(value));
            ++calls_;
        };
    }
    // The value, once it came (at most thirty seconds of real time, for a loaded machine); none when it did not.
    std::optional<T> wait() {
        platform::MainRunLoop::runUntil([this] { return arrived(); }, std::chrono::seconds(30));
        std::lock_guard lock(mutex_);
        return value_;
    }
    bool arrived() const {
        std::lock_guard lock(mutex_);
        return value_.has_value();
    }
    bool ranOnMainThread() const {
        std::lock_guard lock(mutex_);
        return onMainThread_;
    }
    int calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    mutable std::mutex mutex_;
    std::optional<T> value_;
    bool onMainThread_ = false;
    int calls_ = 0;
};

}  // namespace test_support
