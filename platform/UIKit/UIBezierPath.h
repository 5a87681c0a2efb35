/*
 * Wraps a CGPath that is built either by the static shape makers or point by point with moveTo,
 * addLineTo and close. Copying a UIBezierPath copies the wrapped path member with it.
 */
#pragma once

#include "QuartzCore/CGPath.h"
#include "UIKit/UIGeometry.h"

// Path shapes, built on CGPath.
class UIBezierPath {
public:
    UIBezierPath() = default;
    static UIBezierPath rect(const CGRect& rect);
    static UIBezierPath roundedRect(const CGRect& rect, CGFloat cornerRadius);
    static UIBezierPath roundedRect(const CGRect& rect, UIRectCorner corners, CGSize cornerRadii);
    static UIBezierPath ovalIn(const CGRect& rect);
    // Angles in radians; clockwise as seen on screen.
    static UIBezierPath arc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);

    void moveTo(CGPoint point) { path_.moveTo(point); }
    void addLineTo(CGPoint point) { path_.addLineTo(point); }
    void close() { path_.closeSubpath(); }

    // The reference points into this object, so it must not outlive it.
    const CGPath& cgPath() const { return path_; }
    CGRect bounds() const { return path_.boundingBox(); }

private:
    CGPath path_;
};
