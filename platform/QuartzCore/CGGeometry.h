/*
 * Value types for points, sizes, rectangles and affine maps, on which the layers and paths do
 * their arithmetic. A rectangle stores its size as given, negative included; the edge accessors
 * put the edges in order on reading, so containment, intersection, insetting and union go through
 * them and not through the raw fields. Transforms are composed by concatenation, and the methods
 * return new values without changing the receiver. Equality is exact, with no tolerance for
 * rounding.
 */
#pragma once

#include <algorithm>
#include <cmath>

// Points, sizes and rectangles in points, as the platform's geometry types keep them.
using CGFloat = double;

struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;

    static constexpr CGPoint zero() { return {}; }
    friend constexpr bool operator==(CGPoint, CGPoint) = default;
    friend constexpr CGPoint operator+(CGPoint a, CGPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CGPoint operator-(CGPoint a, CGPoint b) { return {a.x - b.x, a.y - b.y}; }
};

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;

    static constexpr CGSize zero() { return {}; }
    friend constexpr bool operator==(CGSize, CGSize) = default;
};

struct CGRect {
    CGPoint origin;
    CGSize size;

    constexpr CGRect() = default;
    constexpr CGRect(CGPoint o, CGSize s) : origin(o), size(s) {}
    constexpr CGRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height) : origin{x, y}, size{width, height} {}
    static constexpr CGRect zero() { return {}; }

    // The absolute value: {10, 0, -4, 5} has width 4, minX 6 and maxX 10, while size.width still
    // reads -4.
    constexpr CGFloat width() const { return size.width < 0 ? -size.width : size.width; }
    constexpr CGFloat height() const { return size.height < 0 ? -size.height : size.height; }
    CGFloat minX() const { return std::min(origin.x, origin.x + size.width); }
    CGFloat maxX() const { return std::max(origin.x, origin.x + size.width); }
    CGFloat midX() const { return origin.x + size.width / 2; }
    CGFloat minY() const { return std::min(origin.y, origin.y + size.height); }
    CGFloat maxY() const { return std::max(origin.y, origin.y + size.height); }
    CGFloat midY() const { return origin.y + size.height / 2; }
    CGPoint center() const { return {midX(), midY()}; }
    bool isEmpty() const { return size.width == 0 || size.height == 0; }

    // Minimum edges included, maximum edges excluded, as the platform tests containment.
    bool contains(CGPoint point) const {
        // Two rectangles side by side never both claim a point on their common edge: with {0, 0,
        // 10, 10} and {10, 0, 10, 10}, x = 10 belongs to the second only. A rectangle with a zero
        // side contains nothing.
        return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
    }
    bool intersects(const CGRect& other) const {
        // Strict comparisons, so rectangles that only touch along an edge do not intersect.
        return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() && other.minY() < maxY();
    }
    CGRect insetBy(CGFloat dx, CGFloat dy) const {
        // Works from the ordered edges, so a rectangle with a negative size also shrinks inwards;
        // negative amounts grow it.
        return {minX() + dx, minY() + dy, width() - 2 * dx, height() - 2 * dy};
    }
    CGRect offsetBy(CGFloat dx, CGFloat dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }
    CGRect unionWith(const CGRect& other) const {
        // A zero-sized rectangle still counts by its position; CGPath::boundingBox needs this to
        // grow its box one point at a time.
        const CGFloat x = std::min(minX(), other.minX());
        const CGFloat y = std::min(minY(), other.minY());
        return {x, y, std::max(maxX(), other.maxX()) - x, std::max(maxY(), other.maxY()) - y};
    }

    friend constexpr bool operator==(const CGRect&, const CGRect&) = default;
};

// An affine transform [a b 0; c d 0; tx ty 1], applied to row vectors as the platform does.
struct CGAffineTransform {
    CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr CGAffineTransform identity() { return {}; }
    static constexpr CGAffineTransform makeTranslation(CGFloat x, CGFloat y) { return {1, 0, 0, 1, x, y}; }
    static constexpr CGAffineTransform makeScale(CGFloat sx, CGFloat sy) { return {sx, 0, 0, sy, 0, 0}; }
    static CGAffineTransform makeRotation(CGFloat angle) {
        return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
    }

    bool isIdentity() const { return *this == identity(); }
    // This transform followed by `t2`.
    constexpr CGAffineTransform concatenating(const CGAffineTransform& t2) const {
        // This transform's translation passes through the linear part of t2 before t2's own is
        // added: a move by 10 followed by a scale by 2 ends with tx = 20.
        return {a * t2.a + b * t2.c,         a * t2.b + b * t2.d,         c * t2.a + d * t2.c,
                c * t2.b + d * t2.d,         tx * t2.a + ty * t2.c + t2.tx, tx * t2.b + ty * t2.d + t2.ty};
    }
    // The new step goes in front, so it acts before this transform: a scale by 2, translated by
    // 10, moves points by 20.
    CGAffineTransform translatedBy(CGFloat x, CGFloat y) const { return makeTranslation(x, y).concatenating(*this); }
    CGAffineTransform scaledBy(CGFloat sx, CGFloat sy) const { return makeScale(sx, sy).concatenating(*this); }
    CGAffineTransform inverted() const {
        const CGFloat determinant = a * d - b * c;
        // A singular transform, such as a scale by 0, has no inverse and comes back unchanged,
        // which also keeps the divisions below from dividing by zero.
        if (determinant == 0) return *this;
        return {d / determinant, -b / determinant, -c / determinant, a / determinant,
                (c * ty - d * tx) / determinant, (b * tx - a * ty) / determinant};
    }
    constexpr CGPoint apply(CGPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounding box of the transformed rectangle.
    CGRect apply(const CGRect& rect) const {
        // After a rotation or shear any corner can be the outermost, so all four are mapped: a 10
        // by 10 square turned by 45 degrees gets a box about 14.14 wide.
        const CGPoint corners[] = {apply(CGPoint{rect.minX(), rect.minY()}), apply(CGPoint{rect.maxX(), rect.minY()}),
                                   apply(CGPoint{rect.minX(), rect.maxY()}), apply(CGPoint{rect.maxX(), rect.maxY()})};
        // Starting from a real corner, not from 0, keeps the origin out of the box.
        CGFloat minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const auto& corner : corners) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }

    friend constexpr bool operator==(const CGAffineTransform&, const CGAffineTransform&) = default;
};
