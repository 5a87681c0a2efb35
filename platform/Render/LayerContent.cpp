/*
 * Chooses a layer's own drawing by its dynamic type; layers that are neither gradients nor shapes
 * add nothing, and shapes are drawn without the bounds.
 */
#include "Render/LayerContent.h"

#include "QuartzCore/CAGradientLayer.h"
#include "QuartzCore/CAShapeLayer.h"

namespace platform::render {

void drawLayerContent(const CALayer& layer, const CGRect& bounds, DrawContext& context) {
    if (const auto* gradient = dynamic_cast<const CAGradientLayer*>(&layer)) {
        drawGradient(*gradient, bounds, context);
    } else if (const auto* shape = dynamic_cast<const CAShapeLayer*>(&layer)) {
        drawShape(*shape, context);
    }
}

}  // namespace platform::render
