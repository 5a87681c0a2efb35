#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "Dispatch/DispatchTime.h"

namespace platform {

// The one source of time for everything that waits: delayed work on queues, promise timeouts and retries,
// animations, video playback. The app runs on the real clock; tests install a ManualClock and move it by hand.
class Clock {
public:
    using TimerId = std::uint64_t;
    using Date = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;

    virtual DispatchTime now() const = 0;
    // The calendar date, for values that are stored or shown as dates.
    virtual Date date() const = 0;

    // Calls `fire` once the clock has reached `deadline`. `fire` runs on a thread of the clock's own and must only
    // hand work on (to a queue, a condition variable), never block.
    virtual TimerId schedule(DispatchTime deadline, std::function<void()> fire) = 0;
    // Forgets a timer that has not fired yet; a timer that already fired, or an unknown id, is ignored.
    virtual void cancel(TimerId timer) = 0;

    static std::shared_ptr<Clock> current();
    static void setCurrent(std::shared_ptr<Clock> clock);
};

// Steady time from the operating system; timers fire on one thread of its own.
class RealClock final : public Clock {
public:
    RealClock();
    ~RealClock() override;
    RealClock(const RealClock&) = delete;
    RealClock& operator=(const RealClock&) = delete;

    DispatchTime now() const override;
    Date date() const override;
    TimerId schedule(DispatchTime deadline, std::function<void()> fire) override;
    void cancel(TimerId timer) override;

private:
    struct TimerThread;
    std::unique_ptr<TimerThread> timers_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace platform
