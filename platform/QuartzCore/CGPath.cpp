/*
 * Builds a path by appending elements in order and derives its bounding box from them. Appending
 * checks nothing and stores arcs as given; only the box calculation interprets the angles,
 * reducing each arc to its deciding points through arcExtremes.
 */
#include "QuartzCore/CGPath.h"

#include <cmath>
#include <numbers>
#include <optional>

void CGPath::moveTo(CGPoint point) { elements_.push_back({ElementType::moveTo, point}); }

void CGPath::addLineTo(CGPoint point) { elements_.push_back({ElementType::lineTo, point}); }

void CGPath::addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise) {
    elements_.push_back({ElementType::arc, center, radius, startAngle, endAngle, clockwise});
}

void CGPath::closeSubpath() { elements_.push_back({ElementType::closeSubpath, {}}); }

void CGPath::addRect(const CGRect& rect) {
    moveTo({rect.minX(), rect.minY()});
    addLineTo({rect.maxX(), rect.minY()});
    addLineTo({rect.maxX(), rect.maxY()});
    addLineTo({rect.minX(), rect.maxY()});
    closeSubpath();
}

namespace {
// The points of an arc that decide its bounding box: its ends and the quadrant extremes it sweeps over.
std::vector<CGPoint> arcExtremes(const CGPath::Element& arc) {
    constexpr double twoPi = 2 * std::numbers::pi;
    const auto pointAt = [&](double angle) {
        return CGPoint{arc.point.x + arc.radius * std::cos(angle), arc.point.y + arc.radius * std::sin(angle)};
    };
    // Sweep measured in the direction of travel; clockwise on screen is increasing angle.
    double from = arc.clockwise ? arc.startAngle : arc.endAngle;
    // A counterclockwise arc is measured from its end back to its start, which covers the same
    // points with increasing angle.
    double to = arc.clockwise ? arc.endAngle : arc.startAngle;
    double sweep = std::fmod(to - from, twoPi);
    if (sweep < 0) sweep += twoPi;
    // A full turn leaves no remainder, so differing angles with a zero sweep mean a whole circle:
    // 0 to 2 pi sweeps 2 pi, equal angles sweep nothing.
    if (sweep == 0 && arc.startAngle != arc.endAngle) sweep = twoPi;
    std::vector<CGPoint> points = {pointAt(arc.startAngle), pointAt(arc.endAngle)};
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const double angle = quadrant * std::numbers::pi / 2;
        // How far past the start this extreme lies. For a clockwise arc from 0 to pi / 2 the
        // offsets are 0, pi / 2, pi and 3 pi / 2, so only the first two are within the sweep.
        double offset = std::fmod(angle - from, twoPi);
        if (offset < 0) offset += twoPi;
        if (offset <= sweep) points.push_back(pointAt(angle));
    }
    return points;
}
}  // namespace

CGRect CGPath::boundingBox() const {
    std::optional<CGRect> box;
    const auto include = [&](CGPoint point) {
        const CGRect dot(point, CGSize{});
        // The first point becomes the box itself; starting from a zero rectangle would pull the
        // origin in.
        box = box ? box->unionWith(dot) : dot;
    };
    for (const auto& element : elements_) {
        switch (element.type) {
            case ElementType::moveTo:
            case ElementType::lineTo:
                include(element.point);
                break;
            case ElementType::arc:
                for (const auto& point : arcExtremes(element)) include(point);
                break;
            case ElementType::closeSubpath:
                // The closing line runs between points already counted.
                break;
        }
    }
    return box.value_or(CGRect{});
}
