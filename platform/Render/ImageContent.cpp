/*
 * Draws an image view's image where its content mode puts it. The place is worked out in points,
 * then one of two ways is taken by the context's matrix: an upright scale uses a cached surface
 * already at its size on screen and puts it down pixel for pixel, while a turned, skewed or
 * flipped matrix lets Cairo resample the unscaled surface. Both ways fill the same outline, which
 * also carries the view's clipping, and both get their surfaces from the image cache in the
 * context.
 */
#include <algorithm>
#include <cmath>

#include "Render/ViewContent.h"
#include "UIKit/UIImageView.h"

namespace platform::render {

namespace {
// Where the image goes in the bounds for the content mode, in points.
CGRect placement(UIViewContentMode mode, CGSize image, const CGRect& bounds) {
    // Keeps the image's proportions and its middle on the middle of the bounds, whatever the
    // scale.
    const auto centred = [&](CGFloat scale) {
        const CGSize size{image.width * scale, image.height * scale};
        return CGRect{bounds.midX() - size.width / 2, bounds.midY() - size.height / 2, size.width, size.height};
    };
    // These divide by the image's size, so the caller must turn away empty images first. A 200 x
    // 100 image in 100 x 100 bounds has fits of 0.5 and 1: aspect fit gives 100 x 50 starting 25
    // down, aspect fill 200 x 100 starting 50 left of the bounds.
    const CGFloat fitX = bounds.width() / image.width;
    const CGFloat fitY = bounds.height() / image.height;
    // An image larger than the bounds gets a right or bottom origin before the left or top edge
    // and overflows there.
    const CGFloat left = bounds.minX(), right = bounds.maxX() - image.width;
    const CGFloat top = bounds.minY(), bottom = bounds.maxY() - image.height;
    const CGFloat middleX = bounds.midX() - image.width / 2, middleY = bounds.midY() - image.height / 2;
    switch (mode) {
        case UIViewContentMode::scaleToFill:
        case UIViewContentMode::redraw: return bounds;
        case UIViewContentMode::scaleAspectFit: return centred(std::min(fitX, fitY));
        case UIViewContentMode::scaleAspectFill: return centred(std::max(fitX, fitY));
        case UIViewContentMode::center: return {middleX, middleY, image.width, image.height};
        case UIViewContentMode::top: return {middleX, top, image.width, image.height};
        case UIViewContentMode::bottom: return {middleX, bottom, image.width, image.height};
        case UIViewContentMode::left: return {left, middleY, image.width, image.height};
        case UIViewContentMode::right: return {right, middleY, image.width, image.height};
        case UIViewContentMode::topLeft: return {left, top, image.width, image.height};
        case UIViewContentMode::topRight: return {right, top, image.width, image.height};
        case UIViewContentMode::bottomLeft: return {left, bottom, image.width, image.height};
        case UIViewContentMode::bottomRight: return {right, bottom, image.width, image.height};
    }
    // Reached only by a mode value outside the cases above, which is then stretched.
    return bounds;
}

// The outline the image fills: its place, cut to the view's rounded bounds when the view clips.
void addShape(const UIImageView& imageView, const CGRect& bounds, const CGRect& place, cairo_t* cairo) {
    if (!imageView.clipsToBounds()) {
        cairo_rectangle(cairo, place.minX(), place.minY(), place.width(), place.height());
        return;
    }
    const auto& layer = *imageView.layer();
    const bool coversBounds = place.minX() <= bounds.minX() && place.minY() <= bounds.minY() &&
                              place.maxX() >= bounds.maxX() && place.maxY() >= bounds.maxY();
    // The part of the image inside the bounds is then the bounds themselves, so filling their
    // outline does the cut without a clip.
    if (coversBounds) {
        addRoundedRect(cairo, bounds, layer.cornerRadius(), layer.maskedCorners());
        return;
    }
    addRoundedRect(cairo, bounds, layer.cornerRadius(), layer.maskedCorners());
    // The clip uses up the rounded path, leaving the rectangle as the only path to fill. It stays
    // in force after the return, so callers must hold a saved state.
    cairo_clip(cairo);
    cairo_rectangle(cairo, place.minX(), place.minY(), place.width(), place.height());
}

// True only for a positive scale with or without a shift; a flip or a quarter turn fails, since
// the ready-scaled surface is put down upright.
bool isAxisAligned(cairo_t* cairo) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    return matrix.xy == 0 && matrix.yx == 0 && matrix.xx > 0 && matrix.yy > 0;
}
}  // namespace

// An image fills the place its content mode gives it; what overflows the bounds shows unless the view clips (to its
// rounded bounds, which the image view cuts itself). Under a plain scale the image is scaled once to its pixel size
// on screen and kept so.
void drawImageView(const UIImageView& imageView, const CGRect& bounds, DrawContext& context) {
    const auto& image = imageView.image();
    if (!image || image->isEmpty() || bounds.isEmpty()) return;
    const CGRect place = placement(imageView.contentMode(), image->size(), bounds);
    if (place.isEmpty()) return;
    cairo_t* cairo = context.cairo;
    if (isAxisAligned(cairo)) {
        double x = place.minX(), y = place.minY(), width = place.width(), height = place.height();
        cairo_user_to_device(cairo, &x, &y);
        // The size goes through as a distance, which leaves out the matrix's translation.
        cairo_user_to_device_distance(cairo, &width, &height);
        // The edges are rounded, not the size, so images that share an edge also meet on the same
        // pixel. With x 10.4 and width 20.3 the edges go to 10 and 31, giving 21 pixels. At least
        // one pixel is kept for very thin images.
        const double left = std::round(x), top = std::round(y);
        const int pixelWidth = std::max(1, static_cast<int>(std::lround(x + width) - left));
        const int pixelHeight = std::max(1, static_cast<int>(std::lround(y + height) - top));
        cairo_surface_t* scaled = context.caches.images.scaledSurfaceOf(image, pixelWidth, pixelHeight);
        SavedState state(cairo);
        // The outline is added while the matrix still maps points; Cairo keeps path points already
        // transformed, so the identity set next does not move it.
        addShape(imageView, bounds, place, cairo);
        // Under the identity one surface pixel covers one device pixel, and the image is not
        // resampled again.
        cairo_identity_matrix(cairo);
        cairo_set_source_surface(cairo, scaled, left, top);
        cairo_fill(cairo);
        return;
    }
    cairo_surface_t* surface = context.caches.images.surfaceOf(image);
    const auto& bitmap = image->bitmap();
    SavedState state(cairo);
    addShape(imageView, bounds, place, cairo);
    cairo_translate(cairo, place.minX(), place.minY());
    // Maps bitmap pixels to the place, whatever the image's size in points: 300 pixels across a
    // place 100 wide scale by a third.
    cairo_scale(cairo, place.width() / bitmap.width, place.height() / bitmap.height);
    cairo_set_source_surface(cairo, surface, 0, 0);
    // The filter belongs to the source pattern, so it can only be set once the surface has become
    // the source.
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    cairo_fill(cairo);
}

}  // namespace platform::render
