#include "Dispatch/DispatchQueue.h"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>

#include "Dispatch/Clock.h"
#include "Dispatch/MainQueue.h"
#include "Dispatch/WorkerPool.h"

using platform::detail::WorkerPool;

namespace {

class GlobalQueue final : public DispatchQueue {
public:
    GlobalQueue(std::string label, QualityOfService quality) : DispatchQueue(std::move(label)), quality_(quality) {}
    void async(Work work) override { WorkerPool::shared().submit(quality_, std::move(work)); }

private:
    QualityOfService quality_;
};

// Runs at most `width` items at once, starting them in the order they came; a serial queue has width 1.
class BoundedQueue final : public DispatchQueue {
public:
    BoundedQueue(std::string label, std::size_t width, QualityOfService quality)
        : DispatchQueue(std::move(label)), state_(std::make_shared<State>(width, quality)) {}

    void async(Work work) override { enqueue(state_, std::move(work)); }

    // The timer keeps the queue's work alive, not the queue object, which its owner may release first.
    void asyncAfter(DispatchTime deadline, Work work) override {
        platform::Clock::current()->schedule(
            deadline, [state = state_, work = std::move(work)]() mutable { enqueue(state, std::move(work)); });
    }

private:
    struct State {
        State(std::size_t w, QualityOfService q) : width(w), quality(q) {}
        const std::size_t width;
        const QualityOfService quality;
        std::mutex mutex;
        std::deque<Work> waiting;
        std::size_t running = 0;  // chains of runners, each taking one item after the other
    };

    static void enqueue(const std::shared_ptr<State>& state, Work work) {
        std::lock_guard lock(state->mutex);
        state->waiting.push_back(std::move(work));
        if (state->running < state->width) {
            ++state->running;
            runNext(state);
        }
    }

    // Runs one item, then hands the rest back to the pool, so a busy queue does not hold a thread forever. Another
    // chain may have taken the item this one was started for: then this chain ends.
    static void runNext(const std::shared_ptr<State>& state) {
        WorkerPool::shared().submit(state->quality, [state] {
            Work next;
            {
                std::lock_guard lock(state->mutex);
                if (state->waiting.empty()) {
                    --state->running;
                    return;
                }
                next = std::move(state->waiting.front());
                state->waiting.pop_front();
            }
            next();
            next = nullptr;
            std::lock_guard lock(state->mutex);
            if (state->waiting.empty()) {
                --state->running;
            } else {
                runNext(state);
            }
        });
    }

    std::shared_ptr<State> state_;
};

std::string globalLabel(QualityOfService quality) {
    static constexpr std::array names = {"user-interactive", "user-initiated", "default", "utility", "background"};
    return std::string("global.") + names[static_cast<std::size_t>(quality)];
}

}  // namespace

DispatchQueue& DispatchQueue::main() { return platform::detail::MainQueue::shared(); }

DispatchQueue& DispatchQueue::global(QualityOfService quality) {
    // Never destroyed, like the main queue: work still running when the process exits posts to them.
    static auto* queues = new std::array<GlobalQueue, 5>{
        GlobalQueue(globalLabel(QualityOfService::userInteractive), QualityOfService::userInteractive),
        GlobalQueue(globalLabel(QualityOfService::userInitiated), QualityOfService::userInitiated),
        GlobalQueue(globalLabel(QualityOfService::default_), QualityOfService::default_),
        GlobalQueue(globalLabel(QualityOfService::utility), QualityOfService::utility),
        GlobalQueue(globalLabel(QualityOfService::background), QualityOfService::background),
    };
    return (*queues)[static_cast<std::size_t>(quality)];
}

std::shared_ptr<DispatchQueue> DispatchQueue::makeSerial(std::string label, QualityOfService quality) {
    return makeBounded(std::move(label), 1, quality);
}

std::shared_ptr<DispatchQueue> DispatchQueue::makeBounded(std::string label, std::size_t width,
                                                          QualityOfService quality) {
    return std::make_shared<BoundedQueue>(std::move(label), std::max<std::size_t>(width, 1), quality);
}

void DispatchQueue::asyncAfter(DispatchTime deadline, Work work) {
    platform::Clock::current()->schedule(deadline,
                                         [this, work = std::move(work)]() mutable { async(std::move(work)); });
}
