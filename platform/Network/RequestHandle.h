#pragma once

#include <atomic>
#include <memory>

#include "Network/URLSessionTask.h"

// What a provider returns for each request: cancelling it ends the request with a cancelled error, unless it has
// already finished.
class RequestHandle {
public:
    explicit RequestHandle(std::shared_ptr<URLSessionTask> task) : task_(std::move(task)) {}

    void cancel() {
        cancelled_ = true;
        task_->cancel();
    }
    bool isCancelled() const { return cancelled_; }

private:
    std::shared_ptr<URLSessionTask> task_;
    std::atomic<bool> cancelled_ = false;
};
