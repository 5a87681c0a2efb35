#pragma once

#include <optional>
#include <string>

#include "QuartzCore/CALayer.h"

class UIView;

namespace platform::render {

// What a layer looks like at one moment: its model values with the running animations applied, the view's
// animations (frame, centre, bounds, alpha, transform, background colour) and the layer's own (by key path).
struct Presentation {
    CGRect bounds;
    CGPoint position;
    CGPoint anchorPoint;
    CGAffineTransform transform;
    float opacity = 1;
    std::optional<CGColor> backgroundColor;

    static Presentation of(const CALayer& layer, const UIView* view, double now);
    // The layer's drawing space in its superlayer's: position, transform about the anchor point, bounds origin.
    CGAffineTransform toSuperlayer() const;
};

// A number of the layer's own (a shape's stroke end, an indicator's progress) as its running animation of
// `keyPath` shows it at `now`; `modelValue` when none runs.
double presentedNumber(const CALayer& layer, const std::string& keyPath, double modelValue, double now);

}  // namespace platform::render
