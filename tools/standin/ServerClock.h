#pragma once

#include "standin/StandinOptions.h"

#include <chrono>
#include <mutex>

namespace standin {

// The server's own time in seconds since it was made: real time (or none, in manual mode) plus what advance added.
class ServerClock {
public:
    explicit ServerClock(ClockMode mode);

    double now() const;
    void advance(double seconds);

private:
    const ClockMode mode_;
    const std::chrono::steady_clock::time_point origin_;
    mutable std::mutex mutex_;
    double offset_ = 0;
};

}  // namespace standin
