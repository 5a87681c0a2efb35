/*
 * Adds a mutex-guarded offset to the time since construction; the steady clock keeps changes of
 * the system time out of it.
 */
#include "standin/ServerClock.h"

namespace standin {

ServerClock::ServerClock(ClockMode mode) : mode_(mode), origin_(std::chrono::steady_clock::now()) {}

double ServerClock::now() const {
    // Stays 0 in manual mode, so after advance(90) now() gives exactly 90.
    double elapsed = 0;
    if (mode_ == ClockMode::realTime) {
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
    }
    std::lock_guard lock(mutex_);
    return elapsed + offset_;
}

void ServerClock::advance(double seconds) {
    std::lock_guard lock(mutex_);
    offset_ += seconds;
}

}  // namespace standin
