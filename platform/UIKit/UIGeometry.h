/*
 * Small value types for layout: edge insets, a set of rectangle corners held as bits, and list
 * positions.
 */
#pragma once

#include <compare>
#include <cstdint>

#include "QuartzCore/CGGeometry.h"

struct UIEdgeInsets {
    CGFloat top = 0;
    CGFloat left = 0;
    CGFloat bottom = 0;
    CGFloat right = 0;

    static constexpr UIEdgeInsets zero() { return {}; }
    // Insets of 10 on every side turn a 100 by 50 rectangle at (0, 0) into 80 by 30 at (10, 10).
    // Sizes are not clamped, so insets larger than the rectangle give negative ones.
    CGRect inset(const CGRect& rect) const {
        return {rect.origin.x + left, rect.origin.y + top, rect.size.width - left - right,
                rect.size.height - top - bottom};
    }
    friend constexpr bool operator==(const UIEdgeInsets&, const UIEdgeInsets&) = default;
};

// Corners of a rectangle, combinable as a set.
struct UIRectCorner {
    std::uint8_t rawValue = 0;
    static constexpr UIRectCorner topLeft() { return {1}; }
    static constexpr UIRectCorner topRight() { return {2}; }
    static constexpr UIRectCorner bottomLeft() { return {4}; }
    static constexpr UIRectCorner bottomRight() { return {8}; }
    static constexpr UIRectCorner allCorners() { return {15}; }
    // True only when every bit of `corner` is set: topLeft | topRight is 3, which contains topLeft
    // (1) but not allCorners (15).
    constexpr bool contains(UIRectCorner corner) const { return (rawValue & corner.rawValue) == corner.rawValue; }
    friend constexpr UIRectCorner operator|(UIRectCorner a, UIRectCorner b) {
        return {static_cast<std::uint8_t>(a.rawValue | b.rawValue)};
    }
    friend constexpr bool operator==(UIRectCorner, UIRectCorner) = default;
};

// A position in a list: a section and a row (an item, in collection views).
struct IndexPath {
    int section = 0;
    int row = 0;

    static constexpr IndexPath forRow(int row, int section) { return {section, row}; }
    static constexpr IndexPath forItem(int item, int section) { return {section, item}; }
    constexpr int item() const { return row; }
    // Compares in field order, section before row, so section 0 row 9 sorts before section 1 row
    // 0.
    friend constexpr auto operator<=>(const IndexPath&, const IndexPath&) = default;
};
