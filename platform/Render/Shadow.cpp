/*
 * Draws layer shadows by blurring an alpha mask and painting it in the shadow's colour.
 * drawShadowOfShape builds the mask from geometry, trims and colours it, and asks the shadow cache
 * for it under a key of its inputs. drawShadowOfContent takes the alpha of an already drawn group
 * and blurs it anew on each call. Both end in placeShadow, which applies the offset and switches
 * to device space, so the painters save and restore the Cairo state around it.
 */
#include "Render/Shadow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Render/Blur.h"

namespace platform::render {

namespace {
// The shadow radius is the Gaussian's standard deviation, in points.
double deviceSigma(const CALayer& layer, cairo_t* cairo) { return layer.shadowRadius() * deviceScale(cairo); }
// Three deviations hold nearly the whole Gaussian, and one pixel is spare. A sigma of 4 gives 13.
int marginFor(double sigma) { return static_cast<int>(std::ceil(3 * sigma)) + 1; }

// Sets the clip to the shadow's area at (x, y), moved by the shadow offset, in device space, leaving out `covered`
// (device pixels the layer's opaque body will paint over anyway); gives the moved position.
CGPoint placeShadow(const CALayer& layer, cairo_surface_t* shadow, double x, double y, cairo_t* cairo,
                    const CGRect& covered) {
    // The offset is converted as a distance, so the matrix scales and turns it without adding its
    // translation: (0, 3) at scale 2 becomes (0, 6). This must happen before the matrix is reset.
    double dx = layer.shadowOffset().width, dy = layer.shadowOffset().height;
    cairo_user_to_device_distance(cairo, &dx, &dy);
    cairo_identity_matrix(cairo);
    if (!covered.isEmpty()) {
        // Under the even-odd rule the overlap of the two rectangles counts twice and falls out of
        // the clip. Parts of `covered` beyond the shadow stay in, but the shadow has no pixels
        // there.
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cairo, x + dx, y + dy, cairo_image_surface_get_width(shadow),
                        cairo_image_surface_get_height(shadow));
        cairo_rectangle(cairo, covered.minX(), covered.minY(), covered.width(), covered.height());
        cairo_clip(cairo);
    }
    return {x + dx, y + dy};
}

// Paints the shadow colour through an alpha mask at (x, y).
void paintMask(const CALayer& layer, cairo_surface_t* mask, double x, double y, float opacity, cairo_t* cairo) {
    SavedState state(cairo);
    const CGPoint at = placeShadow(layer, mask, x, y, cairo, {});
    setSource(cairo, *layer.shadowColor(), layer.shadowOpacity() * opacity);
    cairo_mask_surface(cairo, mask, at.x, at.y);
}

// Paints a shadow already in its colour at (x, y): copying colours costs less than blending a colour through a mask.
void paintColoured(const CALayer& layer, cairo_surface_t* shadow, double x, double y, float opacity, cairo_t* cairo,
                   const CGRect& covered) {
    SavedState state(cairo);
    const CGPoint at = placeShadow(layer, shadow, x, y, cairo, covered);
    cairo_set_source_surface(cairo, shadow, at.x, at.y);
    if (opacity < 1) {
        cairo_paint_with_alpha(cairo, opacity);
    } else {
        cairo_paint(cairo);
    }
}

// The mask in the shadow's colour and opacity, premultiplied.
SurfacePtr coloured(cairo_surface_t* mask, const CGColor& color, float opacity) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(mask),
                                                  cairo_image_surface_get_height(mask)));
    const ContextPtr painter(cairo_create(surface.get()));
    setSource(painter.get(), color, opacity);
    cairo_set_operator(painter.get(), CAIRO_OPERATOR_SOURCE);
    cairo_mask_surface(painter.get(), mask, 0, 0);
    return surface;
}

// The whole device pixels inside the rounded rectangle of the bounds: the corners' arcs stay out of a rectangle
// inset by 30% of the radius on every side.
CGRect coveredBody(const CALayer& layer, const CGRect& bounds, cairo_t* cairo) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    // Under a turn or skew the body is no upright rectangle in pixels, so nothing is left out.
    if (matrix.xy != 0 || matrix.yx != 0) return {};
    // At 45 degrees an arc stays about 0.293 of the radius away from each side, so 0.3 clears it:
    // a radius of 10 gives an inset of 3. The radius counts up to half the shorter side.
    const CGFloat inset = 0.3 * std::min(layer.cornerRadius(), std::min(bounds.width(), bounds.height()) / 2);
    double left = bounds.minX() + inset, top = bounds.minY() + inset;
    double right = bounds.maxX() - inset, bottom = bounds.maxY() - inset;
    cairo_user_to_device(cairo, &left, &top);
    cairo_user_to_device(cairo, &right, &bottom);
    // Rounds inwards, so edge pixels the body covers in part keep their shadow: 3.2 to 9.7 gives x
    // = 4 and width 5. The min and max allow for a flipped matrix.
    const double x = std::ceil(std::min(left, right)), y = std::ceil(std::min(top, bottom));
    const double width = std::floor(std::max(left, right)) - x, height = std::floor(std::max(top, bottom)) - y;
    if (width <= 0 || height <= 0) return {};
    return {x, y, width, height};
}

SurfacePtr maskSurface(int width, int height) {
    return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
}

// The part of a blurred mask (placed at x, y) that shows at the opacity: the far tail of the blur, below half a level
// of 255 once the opacity scales it, is cut off, so that painting the shadow covers no more pixels than it colours.
ShadowMasks::Mask trimmed(SurfacePtr mask, int x, int y, float opacity) {
    const int width = cairo_image_surface_get_width(mask.get());
    const int height = cairo_image_surface_get_height(mask.get());
    const int stride = cairo_image_surface_get_stride(mask.get());
    const std::uint8_t* data = cairo_image_surface_get_data(mask.get());
    // The lowest mask level that still shows. At opacity 0.1 it is 5, since level 4 would come to
    // 0.4 of a step. The floor of 0.002 prevents a division by zero and caps the threshold at 250.
    const int threshold = std::max(1, static_cast<int>(std::ceil(0.5 / std::max(opacity, 0.002f))));
    int left = width, top = height, right = -1, bottom = -1;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (data[row * stride + column] < threshold) continue;
            left = std::min(left, column), right = std::max(right, column);
            top = std::min(top, row), bottom = std::max(bottom, row);
        }
    }
    // No pixel reaches the threshold, so there is no surface and the caller paints nothing.
    if (right < 0) return {nullptr, x, y};
    SurfacePtr kept = maskSurface(right - left + 1, bottom - top + 1);
    {
        const ContextPtr copier(cairo_create(kept.get()));
        cairo_set_source_surface(copier.get(), mask.get(), -left, -top);
        cairo_set_operator(copier.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(copier.get());
    }
    // The position moves by what was cut off at the left and top, so the remaining pixels land
    // where they were: -13 with 4 columns cut gives -9.
    return {share(std::move(kept)), x + left, y + top};
}
}  // namespace

// False means that neither a shadow path nor an opaque background defines the shape. True means
// the shadow is dealt with, even when nothing was visible to paint.
bool drawShadowOfShape(const CALayer& layer, const Presentation& presentation, DrawContext& context) {
    const auto& path = layer.shadowPath();
    const bool filled = presentation.backgroundColor && presentation.backgroundColor->alpha >= 1;
    if (!path && !filled) return false;
    cairo_t* cairo = context.cairo;
    const CGRect& bounds = presentation.bounds;
    const auto addShape = [&](cairo_t* target) {
        if (path) {
            addPath(target, *path);
        } else {
            addRoundedRect(target, bounds, layer.cornerRadius(), layer.maskedCorners());
        }
    };
    // The shape is put on the real context just to measure it under the current matrix. The path
    // is cleared before and after, so it does not mix with other drawing.
    cairo_new_path(cairo);
    addShape(cairo);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_path_extents(cairo, &x1, &y1, &x2, &y2);
    cairo_new_path(cairo);
    const CGRect box = deviceBox(cairo, {x1, y1, x2 - x1, y2 - y1});
    if (box.isEmpty()) return true;
    const double sigma = deviceSigma(layer, cairo);
    const int margin = marginFor(sigma);
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    // Makes the matrix relative to the shape's device box. A layer moved by whole device pixels
    // then has the same key and can use the same mask.
    matrix.x0 -= box.minX();
    matrix.y0 -= box.minY();

    KeyHasher key;
    // The key must contain each input the builder below reads, or a changed shadow could get an
    // old mask. Colour and opacity belong in it because the stored surface is already coloured and
    // trimmed for them.
    key.add(layer.shadowOpacity()).add(*layer.shadowColor()).add(matrix.xx).add(matrix.yx).add(matrix.xy).add(matrix.yy).add(matrix.x0).add(matrix.y0).add(sigma);
    if (path) {
        key.add(*path);
    } else {
        key.add(bounds).add(layer.cornerRadius()).add(layer.maskedCorners().rawValue);
    }
    const auto& mask = context.caches.shadows.mask(key.key(), [&] {
        // The blur spreads to both sides, hence twice the margin: a box 100 wide with margin 13
        // needs 126.
        SurfacePtr surface = maskSurface(static_cast<int>(box.width()) + 2 * margin,
                                         static_cast<int>(box.height()) + 2 * margin);
        const ContextPtr maskContext(cairo_create(surface.get()));
        cairo_matrix_t placed = matrix;
        // Shifts the shape inwards by the margin, which the position -margin given to trimmed
        // takes back.
        placed.x0 += margin;
        placed.y0 += margin;
        cairo_set_matrix(maskContext.get(), &placed);
        addShape(maskContext.get());
        cairo_fill(maskContext.get());
        blurSurface(surface.get(), sigma);
        auto kept = trimmed(std::move(surface), -margin, -margin, layer.shadowOpacity());
        if (kept.surface) {
            // Colouring comes after trimming, because trimmed reads one alpha byte a pixel.
            kept.surface = share(coloured(kept.surface.get(), *layer.shadowColor(), layer.shadowOpacity()));
        }
        return kept;
    });
    if (!mask.surface) return true;
    // coveredBody is worked out before paintColoured resets the matrix it reads. A shadow path
    // need not match the body, so nothing is left out for it.
    paintColoured(layer, mask.surface.get(), box.minX() + mask.x, box.minY() + mask.y, presentation.opacity, cairo,
                  path ? CGRect{} : coveredBody(layer, bounds, cairo));
    return true;
}

// Needs a pattern backed by an image surface, because its pixel size is read; for other patterns
// no shadow is drawn.
void drawShadowOfContent(const CALayer& layer, cairo_pattern_t* content, float opacity, DrawContext& context) {
    cairo_surface_t* group = nullptr;
    if (cairo_pattern_get_surface(content, &group) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(group) != CAIRO_SURFACE_TYPE_IMAGE) {
        return;
    }
    const int width = cairo_image_surface_get_width(group);
    const int height = cairo_image_surface_get_height(group);
    if (width == 0 || height == 0) return;
    double offsetX = 0, offsetY = 0;
    // The device offset tells where the group lies: one that begins at device (40, 60) has the
    // offset (-40, -60).
    cairo_surface_get_device_offset(group, &offsetX, &offsetY);
    const double sigma = deviceSigma(layer, context.cairo);
    const int margin = marginFor(sigma);
    SurfacePtr mask = maskSurface(width + 2 * margin, height + 2 * margin);
    {
        const ContextPtr maskContext(cairo_create(mask.get()));
        // Adding the offset cancels the one Cairo applies to the source, so the group's first
        // pixel lands exactly at (margin, margin). The A8 target takes just its alpha.
        cairo_set_source_surface(maskContext.get(), group, margin + offsetX, margin + offsetY);
        cairo_set_operator(maskContext.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(maskContext.get());
    }
    blurSurface(mask.get(), sigma);
    // Undoes the offset and margin to find the mask's place in device space. With the offset (-40,
    // -60) and margin 13 that is (27, 47).
    paintMask(layer, mask.get(), -offsetX - margin, -offsetY - margin, opacity, context.cairo);
}

}  // namespace platform::render
