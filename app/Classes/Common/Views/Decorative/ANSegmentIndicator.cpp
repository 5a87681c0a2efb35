/*
 * Turns the settings into ring arcs, one shape layer for each segment. Both drawing methods go
 * through replaceSegments, which drops the old layers, asks segmentAngles for the angles and adds
 * a new layer for each pair. New layers go on top of the existing ones, so the background has to
 * be drawn before the progress arcs.
 */
#include "Common/Views/Decorative/ANSegmentIndicator.h"

#include <numbers>

#include "UIKit/UIBezierPath.h"

namespace {
CGFloat radians(double degrees) { return degrees * std::numbers::pi / 180; }
}  // namespace

ANSegmentIndicator::ANSegmentIndicator(const CGRect& frame) : UIView(frame) {
    drawStaticSegments();
    drawSegments();
}

void ANSegmentIndicator::drawStaticSegments() {
    replaceSegments(staticSegments_, settings.defaultSegmentColor, 1, settings.isStaticSegmentsVisible);
}

void ANSegmentIndicator::drawSegments() { replaceSegments(segments_, settings.segmentColor, 0, true); }

std::vector<std::pair<CGFloat, CGFloat>> ANSegmentIndicator::segmentAngles() const {
    const int count = settings.segmentsCount;
    // Without segments there is nothing to draw, and the division by the count below must not see
    // zero.
    if (count <= 0) return {};
    // The stroke width takes angle from each segment as if it were degrees.
    const CGFloat width = radians(settings.segmentWidth);
    const CGFloat gap = radians(settings.spaceBetweenSegments);
    // With the defaults, in degrees: sweep (360 - 4 * 10) / 4 - 2 = 78 and half gap 10 / 2 + 2 / 2
    // = 6.
    const CGFloat sweep = (2 * std::numbers::pi - count * gap) / count - width;
    const CGFloat halfGap = gap / 2 + width / 2;
    std::vector<std::pair<CGFloat, CGFloat>> angles;
    for (int index = 0; index < count; ++index) {
        // Each segment before this one adds two half gaps and a sweep, so the default starts are
        // 6, 96, 186 and 276 degrees.
        const CGFloat start = radians(settings.startPointPadding) + (2 * index + 1) * halfGap + index * sweep;
        angles.emplace_back(start, start + sweep);
    }
    return angles;
}

void ANSegmentIndicator::replaceSegments(std::vector<std::shared_ptr<CAShapeLayer>>& layers, const UIColor& color,
                                         CGFloat strokeEnd, bool visible) {
    // The view's layer holds the arcs too, so clearing the vector alone would leave them on
    // screen.
    for (const auto& segment : layers) segment->removeFromSuperlayer();
    layers.clear();
    if (!visible) return;
    for (const auto& [start, end] : segmentAngles()) {
        layers.push_back(makeSegmentLayer(color, start, end, strokeEnd));
        layer()->addSublayer(layers.back());
    }
}

std::shared_ptr<CAShapeLayer> ANSegmentIndicator::makeSegmentLayer(const UIColor& color, CGFloat startAngle,
                                                                   CGFloat endAngle, CGFloat strokeEnd) const {
    const CGSize size = bounds().size;
    const CGPoint center{size.width / 2, size.height / 2};
    // A stroke lies half on each side of its path; pulling the path in by half the width keeps the
    // outer edge within the height. A height of 100 and a width of 2 give 49.
    const CGFloat radius = size.height / 2 - settings.segmentWidth / 2;
    auto segment = CAShapeLayer::make();
    segment->path = UIBezierPath::arc(center, radius, startAngle, endAngle, true).cgPath();
    segment->fillColor = UIColor::clear().cgColor();
    segment->strokeColor = color.cgColor();
    segment->lineWidth = settings.segmentWidth;
    segment->lineCap = settings.segmentBorderType;
    segment->strokeStart = 0;
    segment->strokeEnd = strokeEnd;
    return segment;
}
