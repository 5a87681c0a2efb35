#include "Render/Shadow.h"

#include <cmath>

#include "Render/Blur.h"

namespace platform::render {

namespace {
// The shadow radius is the Gaussian's standard deviation, in points.
double deviceSigma(const CALayer& layer, cairo_t* cairo) { return layer.shadowRadius() * deviceScale(cairo); }
int marginFor(double sigma) { return static_cast<int>(std::ceil(3 * sigma)) + 1; }

void paintMask(const CALayer& layer, cairo_surface_t* mask, double x, double y, float opacity, cairo_t* cairo) {
    double dx = layer.shadowOffset().width, dy = layer.shadowOffset().height;
    cairo_user_to_device_distance(cairo, &dx, &dy);
    SavedState state(cairo);
    cairo_identity_matrix(cairo);
    setSource(cairo, *layer.shadowColor(), layer.shadowOpacity() * opacity);
    cairo_mask_surface(cairo, mask, x + dx, y + dy);
}

SurfacePtr maskSurface(int width, int height) {
    return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
}
}  // namespace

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
    matrix.x0 -= box.minX();
    matrix.y0 -= box.minY();

    KeyHasher key;
    key.add(matrix.xx).add(matrix.yx).add(matrix.xy).add(matrix.yy).add(matrix.x0).add(matrix.y0).add(sigma);
    if (path) {
        key.add(*path);
    } else {
        key.add(bounds).add(layer.cornerRadius()).add(layer.maskedCorners().rawValue);
    }
    const auto& mask = context.caches.shadows.mask(key.key(), [&] {
        SurfacePtr surface = maskSurface(static_cast<int>(box.width()) + 2 * margin,
                                         static_cast<int>(box.height()) + 2 * margin);
        const ContextPtr maskContext(cairo_create(surface.get()));
        cairo_matrix_t placed = matrix;
        placed.x0 += margin;
        placed.y0 += margin;
        cairo_set_matrix(maskContext.get(), &placed);
        addShape(maskContext.get());
        cairo_fill(maskContext.get());
        blurSurface(surface.get(), sigma);
        return ShadowMasks::Mask{share(std::move(surface)), margin};
    });
    paintMask(layer, mask.surface.get(), box.minX() - mask.margin, box.minY() - mask.margin, presentation.opacity,
              cairo);
    return true;
}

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
    cairo_surface_get_device_offset(group, &offsetX, &offsetY);
    const double sigma = deviceSigma(layer, context.cairo);
    const int margin = marginFor(sigma);
    SurfacePtr mask = maskSurface(width + 2 * margin, height + 2 * margin);
    {
        const ContextPtr maskContext(cairo_create(mask.get()));
        cairo_set_source_surface(maskContext.get(), group, margin + offsetX, margin + offsetY);
        cairo_set_operator(maskContext.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(maskContext.get());
    }
    blurSurface(mask.get(), sigma);
    paintMask(layer, mask.get(), -offsetX - margin, -offsetY - margin, opacity, context.cairo);
}

}  // namespace platform::render
