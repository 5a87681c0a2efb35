#pragma once

#include <vector>

#include "QuartzCore/CGGeometry.h"

// A vector path: subpaths of straight lines and circular arcs. Shape layers keep one as their outline and masks.
class CGPath {
public:
    enum class ElementType { moveTo, lineTo, arc, closeSubpath };
    struct Element {
        ElementType type;
        CGPoint point;  // moveTo, lineTo: the point; arc: the centre
        CGFloat radius = 0;
        CGFloat startAngle = 0;
        CGFloat endAngle = 0;
        bool clockwise = true;
        friend bool operator==(const Element&, const Element&) = default;
    };

    void moveTo(CGPoint point);
    void addLineTo(CGPoint point);
    // Angles in radians from the positive x axis; clockwise as seen on screen (y pointing down).
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
    void closeSubpath();
    void addRect(const CGRect& rect);

    const std::vector<Element>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }
    // The smallest rectangle holding every point the path passes through.
    CGRect boundingBox() const;

    friend bool operator==(const CGPath&, const CGPath&) = default;

private:
    std::vector<Element> elements_;
};
