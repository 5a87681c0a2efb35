#include "Render/LayerTree.h"

#include "Render/LayerContent.h"
#include "Render/Presentation.h"
#include "Render/Shadow.h"
#include "Render/ViewContent.h"
#include "UIKit/UIView.h"

namespace platform::render {

namespace {
// The room the layer and what it holds may cover now, in its own coordinates: its bounds, and when it does not
// clip, the presented frames of its visible sublayers and subviews, as far as they go.
CGRect extent(const CALayer& layer, const UIView* view, const CGRect& bounds, double now) {
    if (layer.masksToBounds()) return bounds;
    CGRect covered = bounds;
    const auto add = [&covered, now](const CALayer& child, const UIView* childView) {
        if (child.isHidden()) return;
        const Presentation presentation = Presentation::of(child, childView, now);
        const CGRect childExtent = extent(child, childView, presentation.bounds, now);
        covered = covered.unionWith(presentation.toSuperlayer().apply(childExtent));
    };
    for (const auto& sublayer : layer.sublayers()) add(*sublayer, nullptr);
    if (view) {
        for (const auto& subview : view->subviews()) add(*subview->layer(), subview.get());
    }
    return covered;
}

void drawBody(const CALayer& layer, const UIView* view, const Presentation& presentation, DrawContext& context) {
    cairo_t* cairo = context.cairo;
    const CGRect& bounds = presentation.bounds;
    if (presentation.backgroundColor && presentation.backgroundColor->alpha > 0) {
        addRoundedRect(cairo, bounds, layer.cornerRadius(), layer.maskedCorners());
        setSource(cairo, *presentation.backgroundColor);
        cairo_fill(cairo);
    }
    const auto clipToBounds = [&] {
        addRoundedRect(cairo, bounds, layer.cornerRadius(), layer.maskedCorners());
        cairo_clip(cairo);
    };
    {
        SavedState clip(cairo);
        if (layer.masksToBounds() && !(view && clipsItsOwnContent(*view))) clipToBounds();
        drawLayerContent(layer, bounds, context);
        if (view) drawViewContent(*view, bounds, context);
    }
    if (!layer.sublayers().empty() || (view && !view->subviews().empty())) {
        SavedState clip(cairo);
        if (layer.masksToBounds()) clipToBounds();
        for (const auto& sublayer : layer.sublayers()) drawLayer(*sublayer, nullptr, context);
        if (view) {
            for (const auto& subview : view->subviews()) drawLayer(*subview->layer(), subview.get(), context);
        }
    }
    if (layer.borderWidth() > 0 && layer.borderColor()) {
        const CGFloat inset = layer.borderWidth() / 2;
        addRoundedRect(cairo, bounds.insetBy(inset, inset), layer.cornerRadius() - inset, layer.maskedCorners());
        setSource(cairo, *layer.borderColor());
        cairo_set_line_width(cairo, layer.borderWidth());
        cairo_stroke(cairo);
    }
}

// Draws the layer into a group of its own, then composites the group: through the mask, at the opacity, over the
// shadow its content casts.
void drawIsolated(const CALayer& layer, const UIView* view, const Presentation& presentation, bool castsShadow,
                  DrawContext& context) {
    cairo_t* cairo = context.cairo;
    PatternPtr content;
    {
        SavedState clip(cairo);
        const CGRect covered = extent(layer, view, presentation.bounds, context.now);
        cairo_rectangle(cairo, covered.minX(), covered.minY(), covered.width(), covered.height());
        cairo_clip(cairo);
        cairo_push_group(cairo);
        drawBody(layer, view, presentation, context);
        content.reset(cairo_pop_group(cairo));
    }
    if (castsShadow) drawShadowOfContent(layer, content.get(), presentation.opacity, context);
    if (const auto& mask = layer.mask()) {
        cairo_push_group(cairo);
        drawLayer(*mask, nullptr, context);
        const PatternPtr maskPattern(cairo_pop_group(cairo));
        cairo_push_group(cairo);
        cairo_set_source(cairo, content.get());
        cairo_mask(cairo, maskPattern.get());
        content.reset(cairo_pop_group(cairo));
    }
    cairo_set_source(cairo, content.get());
    cairo_paint_with_alpha(cairo, presentation.opacity);
}

void drawPresented(const CALayer& layer, const UIView* view, const Presentation& presentation, DrawContext& context) {
    const bool castsShadow = layer.shadowOpacity() > 0 && layer.shadowColor() && !layer.masksToBounds();
    const bool shadowDrawn = castsShadow && drawShadowOfShape(layer, presentation, context);
    if (presentation.opacity < 1 || layer.mask() || (castsShadow && !shadowDrawn)) {
        drawIsolated(layer, view, presentation, castsShadow && !shadowDrawn, context);
    } else {
        drawBody(layer, view, presentation, context);
    }
}
}  // namespace

void drawLayerInPlace(const CALayer& layer, const UIView* view, DrawContext& context) {
    const Presentation presentation = Presentation::of(layer, view, context.now);
    if (presentation.opacity <= 0) return;
    SavedState state(context.cairo);
    drawPresented(layer, view, presentation, context);
}

void drawLayer(const CALayer& layer, const UIView* view, DrawContext& context) {
    if (layer.isHidden() || context.passesOver(layer)) return;
    const Presentation presentation = Presentation::of(layer, view, context.now);
    if (presentation.opacity <= 0) return;
    SavedState state(context.cairo);
    concat(context.cairo, presentation.toSuperlayer());
    drawPresented(layer, view, presentation, context);
}

}  // namespace platform::render
