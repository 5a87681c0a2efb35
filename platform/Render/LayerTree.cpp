/*
 * Draws a tree of layers and views by recursion, each in its presented state at the context's
 * time. An entry point sets the state and, for a child, its transform; then the cheapest way that
 * gives the right pixels is chosen: straight onto the target, through a group when opacity, a mask
 * or a content shadow needs the layer as one picture, or in pieces when the mask keeps a
 * rectangle. All ways end in the same body drawing, which calls back into the entry point for the
 * children.
 */
#include "Render/LayerTree.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Render/LayerContent.h"
#include "Render/Presentation.h"
#include "Render/RectangleMask.h"
#include "Render/Shadow.h"
#include "Render/ViewContent.h"
#include "UIKit/UIView.h"

namespace platform::render {

namespace {
// The room the layer and what it holds may cover now, in its own coordinates: its bounds, and when it does not
// clip, the presented frames of its visible sublayers and subviews, as far as they go.
CGRect extent(const CALayer& layer, const UIView* view, const CGRect& bounds, double now) {
    // Children cannot show outside a clipping layer, so the walk stops here.
    if (layer.masksToBounds()) return bounds;
    CGRect covered = bounds;
    const auto add = [&covered, now](const CALayer& child, const UIView* childView) {
        if (child.isHidden()) return;
        const Presentation presentation = Presentation::of(child, childView, now);
        const CGRect childExtent = extent(child, childView, presentation.bounds, now);
        // The child's own extent is carried into this layer's coordinates: a 50 wide child placed
        // at 80 in a 100 wide layer widens the result to 130.
        covered = covered.unionWith(presentation.toSuperlayer().apply(childExtent));
    };
    for (const auto& sublayer : layer.sublayers()) add(*sublayer, nullptr);
    if (view) {
        for (const auto& subview : view->subviews()) add(*subview->layer(), subview.get());
    }
    return covered;
}

// The order is the stacking: background, own content, sublayers, subviews, then the border over
// them all. Opacity, mask and shadow are left to the callers.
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
        // A view that clips its own content is not clipped again here, as two cuts along a rounded
        // edge would thin its soft pixels twice.
        if (layer.masksToBounds() && !(view && clipsItsOwnContent(*view))) clipToBounds();
        drawLayerContent(layer, bounds, context);
        if (view) drawViewContent(*view, bounds, context);
    }
    if (!layer.sublayers().empty() || (view && !view->subviews().empty())) {
        SavedState clip(cairo);
        // Children are clipped even when the view cuts its own content, since that cut covers only
        // the content.
        if (layer.masksToBounds()) clipToBounds();
        for (const auto& sublayer : layer.sublayers()) drawLayer(*sublayer, nullptr, context);
        if (view) {
            for (const auto& subview : view->subviews()) drawLayer(*subview->layer(), subview.get(), context);
        }
    }
    if (layer.borderWidth() > 0 && layer.borderColor()) {
        // The stroke is centred on its path, so half the width is taken off to keep it inside the
        // bounds: width 4 and corner radius 10 give an inset of 2 and a radius of 8, with the
        // outer edge back at 10.
        const CGFloat inset = layer.borderWidth() / 2;
        addRoundedRect(cairo, bounds.insetBy(inset, inset), layer.cornerRadius() - inset, layer.maskedCorners());
        setSource(cairo, *layer.borderColor());
        cairo_set_line_width(cairo, layer.borderWidth());
        cairo_stroke(cairo);
    }
}

// Draws the layer into a group of its own, then composites the group: through the mask when `masked`, at the
// opacity, over the shadow its content casts.
void drawIsolated(const CALayer& layer, const UIView* view, const Presentation& presentation, bool castsShadow,
                  bool masked, DrawContext& context) {
    cairo_t* cairo = context.cairo;
    PatternPtr content;
    {
        SavedState clip(cairo);
        const CGRect covered = extent(layer, view, presentation.bounds, context.now);
        cairo_rectangle(cairo, covered.minX(), covered.minY(), covered.width(), covered.height());
        // Cairo sizes a group by the current clip, so this keeps the temporary surface small. The
        // clip ends with the block, leaving the shadow free to reach past it.
        cairo_clip(cairo);
        cairo_push_group(cairo);
        drawBody(layer, view, presentation, context);
        content.reset(cairo_pop_group(cairo));
    }
    // Comes before the content is painted, so that it lies beneath.
    if (castsShadow) drawShadowOfContent(layer, content.get(), presentation.opacity, context);
    if (const auto& mask = layer.mask(); mask && masked) {
        cairo_push_group(cairo);
        drawLayer(*mask, nullptr, context);
        const PatternPtr maskPattern(cairo_pop_group(cairo));
        // The masked result goes into a group of its own, so that the opacity is applied once, at
        // the end.
        cairo_push_group(cairo);
        cairo_set_source(cairo, content.get());
        cairo_mask(cairo, maskPattern.get());
        content.reset(cairo_pop_group(cairo));
    }
    cairo_set_source(cairo, content.get());
    cairo_paint_with_alpha(cairo, presentation.opacity);
}

// The rectangle in device pixels, when the context maps it to one.
std::optional<CGRect> onDevice(cairo_t* cairo, const CGRect& rect) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    // A rotation or skew, quarter turns included, is refused. Flips pass, which is why the edges
    // are sorted below.
    if (matrix.xy != 0 || matrix.yx != 0) return std::nullopt;
    double left = rect.minX(), top = rect.minY(), right = rect.maxX(), bottom = rect.maxY();
    cairo_user_to_device(cairo, &left, &top);
    cairo_user_to_device(cairo, &right, &bottom);
    return CGRect{std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top)};
}

// A layer whose mask keeps a rectangle: the whole pixels inside it are drawn as under a clip, and only the pixels its
// edges cross go through the mask, as any mask. Each edge is its own small group, so the pixels agree with a mask
// pass (a clip would blend each of the layer's drawings at the edge's coverage in turn) at a fraction of its cost.
void drawCut(const CALayer& layer, const UIView* view, const Presentation& presentation, const CGRect& kept,
             DrawContext& context) {
    cairo_t* cairo = context.cairo;
    const auto cut = onDevice(cairo, kept);
    // No pixel rows and columns to split along, so the whole layer goes through the mask.
    if (!cut) {
        drawIsolated(layer, view, presentation, false, true, context);
        return;
    }
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    const auto drawWithin = [&](double left, double top, double right, double bottom, bool throughMask) {
        // An edge that falls exactly on a pixel boundary leaves an empty band, which is skipped.
        if (right <= left || bottom <= top) return;
        SavedState state(cairo);
        // The clip is laid out in whole device pixels, so it has no soft edge; the layer's matrix
        // is then put back for drawing.
        cairo_identity_matrix(cairo);
        cairo_rectangle(cairo, left, top, right - left, bottom - top);
        cairo_clip(cairo);
        cairo_set_matrix(cairo, &matrix);
        // Inner pixels need no mask but still need a group when translucent, or overlapping parts
        // would show through each other.
        if (throughMask || presentation.opacity < 1) {
            drawIsolated(layer, view, presentation, false, throughMask, context);
        } else {
            drawBody(layer, view, presentation, context);
        }
    };
    // Outer edges take in every pixel touched, inner ones only whole pixels. A cut from 10.4 to
    // 50.6 has outer 10 to 51 and inner 11 to 50, so columns 10 and 50 go through the mask.
    const double outerLeft = std::floor(cut->minX()), outerTop = std::floor(cut->minY());
    const double outerRight = std::ceil(cut->maxX()), outerBottom = std::ceil(cut->maxY());
    const double innerLeft = std::ceil(cut->minX()), innerTop = std::ceil(cut->minY());
    const double innerRight = std::floor(cut->maxX()), innerBottom = std::floor(cut->maxY());
    // Too thin to hold a whole pixel, as from 10.2 to 10.8, where the inner edges cross over at 11
    // and 10.
    if (innerRight <= innerLeft || innerBottom <= innerTop) {
        drawWithin(outerLeft, outerTop, outerRight, outerBottom, true);
        return;
    }
    drawWithin(innerLeft, innerTop, innerRight, innerBottom, false);
    // The top and bottom bands run the full width and take the corners; the side bands span only
    // the inner height. No pixel is drawn twice, which would show at soft edges.
    drawWithin(outerLeft, outerTop, outerRight, innerTop, true);
    drawWithin(outerLeft, innerBottom, outerRight, outerBottom, true);
    drawWithin(outerLeft, innerTop, innerLeft, innerBottom, true);
    drawWithin(innerRight, innerTop, outerRight, innerBottom, true);
}

void drawPresented(const CALayer& layer, const UIView* view, const Presentation& presentation, DrawContext& context) {
    if (const auto kept = rectangleKeptByMask(layer, context.now)) {
        drawCut(layer, view, presentation, *kept, context);
        return;
    }
    const bool castsShadow = layer.shadowOpacity() > 0 && layer.shadowColor() && !layer.masksToBounds();
    // Tries the shadow from the layer's shape first; when that returns false, the shadow is made
    // from the drawn content, which forces a group.
    const bool shadowDrawn = castsShadow && drawShadowOfShape(layer, presentation, context);
    if (presentation.opacity < 1 || layer.mask() || (castsShadow && !shadowDrawn)) {
        drawIsolated(layer, view, presentation, castsShadow && !shadowDrawn, true, context);
    } else {
        drawBody(layer, view, presentation, context);
    }
}
}  // namespace

// Unlike drawLayer(), does not ask whether the layer is hidden or passed over; only zero opacity
// stops it.
void drawLayerInPlace(const CALayer& layer, const UIView* view, DrawContext& context) {
    const Presentation presentation = Presentation::of(layer, view, context.now);
    if (presentation.opacity <= 0) return;
    SavedState state(context.cairo);
    drawPresented(layer, view, presentation, context);
}

void drawLayer(const CALayer& layer, const UIView* view, DrawContext& context) {
    // Leaves out the layer together with everything below it, before any presentation is worked
    // out.
    if (layer.isHidden() || context.passesOver(layer)) return;
    const Presentation presentation = Presentation::of(layer, view, context.now);
    if (presentation.opacity <= 0) return;
    SavedState state(context.cairo);
    concat(context.cairo, presentation.toSuperlayer());
    drawPresented(layer, view, presentation, context);
}

}  // namespace platform::render
