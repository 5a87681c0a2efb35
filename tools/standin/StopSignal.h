#pragma once

#include <condition_variable>
#include <mutex>

namespace standin {

// Lets request threads wait in real time (latency, delays, held requests) and wakes them all when the server stops.
class StopSignal {
public:
    // True when the time passed, false when the server stopped first.
    bool waitFor(double seconds);
    void waitUntilRaised();
    void raise();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool raised_ = false;
};

}  // namespace standin
