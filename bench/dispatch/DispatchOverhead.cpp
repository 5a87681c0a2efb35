// Measures what the main queue and a promise chain cost per step, against the simplest thing that could do the job:
// a deque of std::function behind a mutex, drained by the same thread.
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>

#include "Dispatch/MainRunLoop.h"
#include "Promises/Promise.h"

namespace {

constexpr int steps = 200'000;
constexpr int rounds = 5;

class LockedQueue {
public:
    void push(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(work));
    }
    void drain() {
        for (;;) {
            std::function<void()> work;
            {
                std::lock_guard lock(mutex_);
                if (waiting_.empty()) return;
                work = std::move(waiting_.front());
                waiting_.pop_front();
            }
            work();
        }
    }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> waiting_;
};

template <class Run>
double bestSeconds(Run run) {
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

double referenceQueue() {
    return bestSeconds([] {
        LockedQueue queue;
        long sum = 0;
        for (int step = 0; step < steps; ++step) queue.push([&sum, step] { sum += step; });
        queue.drain();
    });
}

double mainQueue() {
    return bestSeconds([] {
        long sum = 0;
        for (int step = 0; step < steps; ++step) DispatchQueue::main().async([&sum, step] { sum += step; });
        platform::MainRunLoop::drain();
    });
}

// Each link of the chain is one continuation on the main queue, the reference one closure per step.
double promiseChain() {
    return bestSeconds([] {
        auto promise = Promise<long>::resolved(0);
        for (int step = 0; step < steps; ++step) promise = promise.then([step](long sum) { return sum + step; });
        platform::MainRunLoop::drain();
    });
}

void report(const char* name, double seconds, double reference) {
    std::printf("%-16s %8.1f ns per step, %6.2f x the locked std::function queue\n", name, seconds / steps * 1e9,
                seconds / reference);
}

}  // namespace

int main() {
    const double reference = referenceQueue();
    std::printf("%-16s %8.1f ns per step\n", "reference", reference / steps * 1e9);
    report("main queue", mainQueue(), reference);
    report("promise chain", promiseChain(), reference);
}
