#pragma once

#include <chrono>
#include <compare>

// Seconds, as the platform counts intervals.
using TimeInterval = double;

// A point on the current clock's time line (see Clock). Only differences between two points mean anything.
struct DispatchTime {
    std::chrono::nanoseconds sinceClockStart{0};

    // The current clock's present.
    static DispatchTime now();

    friend DispatchTime operator+(DispatchTime time, TimeInterval seconds) {
        return {time.sinceClockStart + std::chrono::duration_cast<std::chrono::nanoseconds>(
                                           std::chrono::duration<double>(seconds))};
    }
    friend TimeInterval operator-(DispatchTime later, DispatchTime earlier) {
        return std::chrono::duration<double>(later.sinceClockStart - earlier.sinceClockStart).count();
    }
    friend auto operator<=>(DispatchTime, DispatchTime) = default;
};
