#include "Dispatch/WorkerPool.h"

#include <thread>

#include "Dispatch/BackgroundActivity.h"

namespace platform::detail {

WorkerPool& WorkerPool::shared() {
    // Never destroyed: detached workers may still be running when static objects are torn down at exit.
    static auto* pool = new WorkerPool();
    return *pool;
}

void WorkerPool::submit(QualityOfService quality, DispatchQueue::Work work) {
    // Counted until the work and its captures are gone, so results it hands to the main queue are there first.
    work = [activity = BackgroundActivity::Token(), work = std::move(work)] {
        const BackgroundActivity::WorkScope scope;
        work();
    };
    std::unique_lock lock(mutex_);
    waiting_[static_cast<std::size_t>(quality)].push_back(std::move(work));
    if (waitingCount() > idle_ && threads_ < maximumThreads) {
        ++threads_;
        std::thread([this] { workerLoop(); }).detach();
    } else {
        workArrived_.notify_one();
    }
}

std::size_t WorkerPool::waitingCount() const {
    std::size_t count = 0;
    for (const auto& queue : waiting_) count += queue.size();
    return count;
}

bool WorkerPool::takeNext(DispatchQueue::Work& work) {
    for (auto& queue : waiting_) {
        if (queue.empty()) continue;
        work = std::move(queue.front());
        queue.pop_front();
        return true;
    }
    return false;
}

void WorkerPool::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        DispatchQueue::Work work;
        while (!takeNext(work)) {
            ++idle_;
            workArrived_.wait(lock);
            --idle_;
        }
        lock.unlock();
        work();
        work = nullptr;  // the work's captures are released before the thread counts as idle again
        lock.lock();
    }
}

}  // namespace platform::detail
