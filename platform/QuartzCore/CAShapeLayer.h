/*
 * Adds to the layer model a path with its fill and stroke settings, held as public fields that
 * callers set directly.
 */
#pragma once

#include <optional>
#include <string>

#include "QuartzCore/CALayer.h"
#include "QuartzCore/CGPath.h"

inline constexpr const char* kCALineCapButt = "butt";
inline constexpr const char* kCALineCapRound = "round";
inline constexpr const char* kCALineCapSquare = "square";

// A layer whose content is a path, filled and stroked.
class CAShapeLayer final : public CALayer {
    NS_RUNTIME_NAME("CAShapeLayer")
    static std::shared_ptr<CAShapeLayer> make() { return std::make_shared<CAShapeLayer>(); }

    std::optional<CGPath> path;
    std::optional<CGColor> fillColor = CGColor{0, 0, 0, 1};
    // None by default, so a new shape has a black fill and no stroke colour, although lineWidth is
    // already 1.
    std::optional<CGColor> strokeColor;
    CGFloat lineWidth = 1;
    std::string lineCap = kCALineCapButt;
    CGFloat strokeStart = 0;
    CGFloat strokeEnd = 1;
};
