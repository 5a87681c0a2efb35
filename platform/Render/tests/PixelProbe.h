/*
 * Reads single pixels out of rendered bitmaps and compares them with expected colours for the
 * drawing tests. `hasColor` reads through `pixel` and returns an assertion result rather than a
 * bool, so a failing EXPECT_TRUE prints the position and both colours.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>

#include "ImageIO/Bitmap.h"
#include "QuartzCore/CGColor.h"

namespace platform::render_test {

// One pixel of a rendered bitmap, straight colour components from 0 to 1.
inline CGColor pixel(const Bitmap& bitmap, int x, int y) {
    // Rows follow each other without padding, four bytes to a pixel: in a bitmap 100 wide, (1, 2)
    // starts at byte (2 x 100 + 1) x 4 = 804. Nothing checks the range, so x and y must lie inside
    // the bitmap.
    const std::uint8_t* p = bitmap.rgba.data() + (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
    return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
}

// Whether the pixel at (x, y) is `expected`, each component within `tolerance`.
inline ::testing::AssertionResult hasColor(const Bitmap& bitmap, int x, int y, const CGColor& expected,
                                           double tolerance = 0.03) {
    const CGColor actual = pixel(bitmap, x, y);
    // Alpha counts too, so a clear pixel does not pass for black. The default tolerance allows 7
    // steps of 255.
    const bool close = std::abs(actual.red - expected.red) <= tolerance &&
                       std::abs(actual.green - expected.green) <= tolerance &&
                       std::abs(actual.blue - expected.blue) <= tolerance &&
                       std::abs(actual.alpha - expected.alpha) <= tolerance;
    if (close) return ::testing::AssertionSuccess();
    std::ostringstream message;
    message << "pixel (" << x << ", " << y << ") is (" << actual.red << ", " << actual.green << ", " << actual.blue
            << ", " << actual.alpha << "), expected (" << expected.red << ", " << expected.green << ", "
            << expected.blue << ", " << expected.alpha << ")";
    return ::testing::AssertionFailure() << message.str();
}

inline const CGColor white{1, 1, 1, 1};
inline const CGColor black{0, 0, 0, 1};
inline const CGColor red{1, 0, 0, 1};
inline const CGColor blue{0, 0, 1, 1};

}  // namespace platform::render_test
