#pragma once

#include "Render/DrawContext.h"

class CALayer;
class UIView;

namespace platform::render {

// Draws a layer, with the view it belongs to when it is a view's layer, in its superlayer's coordinates: its
// shadow, background, content, sublayers, subviews and border, under its transform, opacity, clipping and mask.
void drawLayer(const CALayer& layer, const UIView* view, DrawContext& context);
// The same in the layer's own coordinates (its position and transform left out).
void drawLayerInPlace(const CALayer& layer, const UIView* view, DrawContext& context);

}  // namespace platform::render
