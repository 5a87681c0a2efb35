#pragma once

#include <vector>

#include "QuartzCore/CALayer.h"

// A layer filled with a linear gradient between colour stops; points are in the unit square of the layer.
class CAGradientLayer final : public CALayer {
    NS_RUNTIME_NAME("CAGradientLayer")
    static std::shared_ptr<CAGradientLayer> make() { return std::make_shared<CAGradientLayer>(); }

    std::vector<CGColor> colors;
    std::vector<double> locations;
    CGPoint startPoint{0.5, 0};
    CGPoint endPoint{0.5, 1};
};
