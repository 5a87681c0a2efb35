#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// A point or span on a media time line: value / timescale seconds. A time with no timescale is invalid: it stands
// for a time that is not known (the duration of an item that could not be loaded).
struct CMTime {
    std::int64_t value = 0;
    std::int32_t timescale = 0;

    static constexpr CMTime zero() { return {0, 1}; }
    static constexpr CMTime invalid() { return {0, 0}; }
    // The nearest time to `seconds` in units of 1 / preferredTimescale; invalid for a value that is not finite.
    static CMTime makeWithSeconds(double seconds, std::int32_t preferredTimescale) {
        if (!std::isfinite(seconds) || preferredTimescale <= 0) return invalid();
        return {std::llround(seconds * preferredTimescale), preferredTimescale};
    }

    constexpr bool isValid() const { return timescale > 0; }
    // NaN for an invalid time.
    double seconds() const {
        return isValid() ? static_cast<double>(value) / timescale : std::numeric_limits<double>::quiet_NaN();
    }

    // Two valid times are equal when they name the same instant, whatever their timescales.
    friend bool operator==(const CMTime& left, const CMTime& right) {
        if (!left.isValid() || !right.isValid()) return left.isValid() == right.isValid();
        // Whole seconds first, then the fractions: a remainder is below its timescale, so the products fit.
        return left.value / left.timescale == right.value / right.timescale &&
               (left.value % left.timescale) * right.timescale == (right.value % right.timescale) * left.timescale;
    }
};
