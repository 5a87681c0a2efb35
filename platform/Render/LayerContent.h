#pragma once

#include "Render/DrawContext.h"

class CALayer;
class CAGradientLayer;
class CAShapeLayer;

namespace platform::render {

// What a layer class draws of its own over its background: a gradient layer's gradient, a shape layer's path.
void drawLayerContent(const CALayer& layer, const CGRect& bounds, DrawContext& context);
void drawGradient(const CAGradientLayer& layer, const CGRect& bounds, DrawContext& context);
void drawShape(const CAShapeLayer& layer, DrawContext& context);

}  // namespace platform::render
