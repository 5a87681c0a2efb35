#pragma once

#include "Render/DrawContext.h"
#include "Render/Presentation.h"

namespace platform::render {

// Draws the layer's shadow when its shape is known without drawing the layer: its shadow path, or the rounded
// rectangle of its bounds when an opaque background fills it. False when the shape is only known from what the layer
// draws.
bool drawShadowOfShape(const CALayer& layer, const Presentation& presentation, DrawContext& context);
// Draws the shadow that drawn content (a group of the layer's own) casts through its alpha.
void drawShadowOfContent(const CALayer& layer, cairo_pattern_t* content, float opacity, DrawContext& context);

}  // namespace platform::render
