#pragma once

#include "Dispatch/DispatchQueue.h"

namespace platform {

// Where a promise runs its body or a continuation. Bodies run in the background context unless told otherwise;
// continuations run in the main context unless told otherwise. Work is always handed to the queue, never run inline,
// so a continuation never runs before the code that attached it has returned.
class Context {
public:
    static Context main() { return Context(DispatchQueue::main()); }
    static Context userInteractive() { return Context(DispatchQueue::global(QualityOfService::userInteractive)); }
    static Context userInitiated() { return Context(DispatchQueue::global(QualityOfService::userInitiated)); }
    static Context utility() { return Context(DispatchQueue::global(QualityOfService::utility)); }
    static Context background() { return Context(DispatchQueue::global(QualityOfService::background)); }
    // The queue must outlive every promise that runs on it.
    static Context queue(DispatchQueue& queue) { return Context(queue); }

    void run(DispatchQueue::Work work) const { queue_->async(std::move(work)); }

private:
    explicit Context(DispatchQueue& queue) : queue_(&queue) {}
    DispatchQueue* queue_;
};

}  // namespace platform
