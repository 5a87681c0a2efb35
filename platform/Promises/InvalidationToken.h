#pragma once

#include <atomic>
#include <memory>

// A flag a screen owns and its promise bodies read: once invalidated, a body that checks it cancels its promise.
// Copies share the flag; it may be invalidated on one thread and read on another.
class InvalidationToken {
public:
    InvalidationToken() : invalidated_(std::make_shared<std::atomic<bool>>(false)) {}

    void invalidate() { invalidated_->store(true); }
    bool isInvalidated() const { return invalidated_->load(); }

private:
    std::shared_ptr<std::atomic<bool>> invalidated_;
};
