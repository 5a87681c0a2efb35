#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "Dispatch/DispatchQueue.h"

namespace platform::detail {

// The threads behind the global and serial queues. A thread is added whenever more work waits than threads are idle,
// up to a fixed bound, because work on these queues may block its thread waiting for other work on them; threads
// live as long as the process.
class WorkerPool {
public:
    static constexpr std::size_t maximumThreads = 64;

    static WorkerPool& shared();

    void submit(QualityOfService quality, DispatchQueue::Work work);

private:
    WorkerPool() = default;
    void workerLoop();
    bool takeNext(DispatchQueue::Work& work);
    std::size_t waitingCount() const;

    std::mutex mutex_;
    std::condition_variable workArrived_;
    std::array<std::deque<DispatchQueue::Work>, 5> waiting_;  // by quality, highest first
    std::size_t threads_ = 0;
    std::size_t idle_ = 0;
};

}  // namespace platform::detail
