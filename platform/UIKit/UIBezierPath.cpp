/*
 * Builds each shape by filling a fresh UIBezierPath's CGPath and returning it by value, so no two
 * results share state.
 */
#include "UIKit/UIBezierPath.h"

#include <algorithm>
#include <numbers>

UIBezierPath UIBezierPath::rect(const CGRect& rect) {
    UIBezierPath path;
    path.path_.addRect(rect);
    return path;
}

UIBezierPath UIBezierPath::roundedRect(const CGRect& rect, CGFloat cornerRadius) {
    // The same radius on both axes, so the smaller-side choice below has no effect here.
    return roundedRect(rect, UIRectCorner::allCorners(), {cornerRadius, cornerRadius});
}

UIBezierPath UIBezierPath::roundedRect(const CGRect& rect, UIRectCorner corners, CGSize cornerRadii) {
    constexpr double pi = std::numbers::pi;
    // One circular radius serves all chosen corners: the smaller side of cornerRadii, held to half
    // the shorter side of the rectangle so neighbouring arcs cannot overlap. For a 100 by 40
    // rectangle and radii 30 by 50, 30 is cut to 20.
    const CGFloat radius = std::clamp(std::min(cornerRadii.width, cornerRadii.height), 0.0,
                                      std::min(rect.width(), rect.height()) / 2);
    const auto r = [&](UIRectCorner corner) { return corners.contains(corner) ? radius : 0.0; };
    const CGFloat topLeft = r(UIRectCorner::topLeft()), topRight = r(UIRectCorner::topRight());
    const CGFloat bottomRight = r(UIRectCorner::bottomRight()), bottomLeft = r(UIRectCorner::bottomLeft());
    UIBezierPath path;
    auto& p = path.path_;
    // Starts just right of the top left corner and goes clockwise on screen. A corner with radius
    // 0 gets no arc, since the lines already meet at its point.
    p.moveTo({rect.minX() + topLeft, rect.minY()});
    p.addLineTo({rect.maxX() - topRight, rect.minY()});
    // With y growing downwards, -pi / 2 points up and 0 points right, so the arc runs from the top
    // edge to the right edge.
    if (topRight > 0) p.addArc({rect.maxX() - topRight, rect.minY() + topRight}, topRight, -pi / 2, 0, true);
    p.addLineTo({rect.maxX(), rect.maxY() - bottomRight});
    if (bottomRight > 0) {
        p.addArc({rect.maxX() - bottomRight, rect.maxY() - bottomRight}, bottomRight, 0, pi / 2, true);
    }
    p.addLineTo({rect.minX() + bottomLeft, rect.maxY()});
    if (bottomLeft > 0) p.addArc({rect.minX() + bottomLeft, rect.maxY() - bottomLeft}, bottomLeft, pi / 2, pi, true);
    p.addLineTo({rect.minX(), rect.minY() + topLeft});
    if (topLeft > 0) p.addArc({rect.minX() + topLeft, rect.minY() + topLeft}, topLeft, pi, 3 * pi / 2, true);
    p.closeSubpath();
    return path;
}

UIBezierPath UIBezierPath::ovalIn(const CGRect& rect) {
    // Circular arcs stand in for the ellipse; for a square rectangle they are exact.
    UIBezierPath path;
    // A 100 by 40 rectangle gives a circle of radius 20 about its centre.
    const CGFloat radius = std::min(rect.width(), rect.height()) / 2;
    path.path_.addArc(rect.center(), radius, 0, 2 * std::numbers::pi, true);
    path.path_.closeSubpath();
    return path;
}

UIBezierPath UIBezierPath::arc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise) {
    UIBezierPath path;
    path.path_.addArc(center, radius, startAngle, endAngle, clockwise);
    return path;
}
