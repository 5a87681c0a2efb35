#include "Dispatch/MainRunLoop.h"

#include "Core/FatalError.h"
#include "Dispatch/BackgroundActivity.h"
#include "Dispatch/MainQueue.h"
#include "Dispatch/Thread.h"

namespace platform {

using platform::detail::MainQueue;

namespace {
void requireMainThread(const char* operation) {
    if (!Thread::isMainThread()) fatalError(std::string("MainRunLoop::") + operation + " called off the main thread");
}
}  // namespace

namespace MainRunLoop {

void run() {
    requireMainThread("run");
    auto& queue = MainQueue::shared();
    for (;;) {
        if (queue.consumeStopRequest()) return;
        if (auto work = queue.take(std::nullopt)) work();
    }
}

void stop() { MainQueue::shared().requestStop(); }

std::size_t drain() {
    requireMainThread("drain");
    std::size_t count = 0;
    while (auto work = MainQueue::shared().takeReady()) {
        work();
        ++count;
    }
    return count;
}

bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    requireMainThread("runUntil");
    // Other threads may make the condition true without posting to the main queue, so the wait wakes up often.
    constexpr auto recheckInterval = std::chrono::milliseconds(2);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        drain();
        if (condition()) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        if (auto work = MainQueue::shared().take(std::min(deadline, now + recheckInterval))) work();
    }
}

bool isIdle(std::size_t held) {
    // Background work hands its results to the main queue before it stops counting, so reading the count first
    // cannot miss work that is on its way.
    if (BackgroundActivity::inFlight() > held) return false;
    return MainQueue::shared().isEmpty();
}

}  // namespace MainRunLoop

}  // namespace platform
