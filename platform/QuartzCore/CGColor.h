#pragma once

#include <compare>

// A colour as red, green, blue and alpha components. Components are kept exactly as given, also outside 0...1,
// because some callers build colours from raw values and compare them later.
struct CGColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    friend constexpr bool operator==(const CGColor&, const CGColor&) = default;
};
