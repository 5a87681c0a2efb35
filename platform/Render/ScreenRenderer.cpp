#include "Render/ScreenRenderer.h"

#include <cmath>

#include "QuartzCore/CAAnimation.h"
#include "Render/DrawContext.h"
#include "Render/ImageSurfaces.h"
#include "Render/LayerTree.h"
#include "UIKit/UIView.h"

namespace platform {

struct ScreenRenderer::State {
    explicit State(CGFloat pixelsPerPoint) : scale(pixelsPerPoint) {}
    CGFloat scale;
    render::RenderCaches caches;
    render::SurfacePtr surface;
};

ScreenRenderer::ScreenRenderer(CGFloat scale) : state_(std::make_unique<State>(scale)) {}
ScreenRenderer::~ScreenRenderer() = default;

void ScreenRenderer::invalidate() { state_->surface.reset(); }

std::vector<PixelRect> ScreenRenderer::render(const UIView& view) {
    const CGRect bounds = view.bounds();
    const int width = std::max(1, static_cast<int>(std::ceil(bounds.width() * state_->scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(bounds.height() * state_->scale)));
    auto& surface = state_->surface;
    if (!surface || cairo_image_surface_get_width(surface.get()) != width ||
        cairo_image_surface_get_height(surface.get()) != height) {
        surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    }
    const render::ContextPtr cairo(cairo_create(surface.get()));
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(cairo.get());
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_OVER);
    cairo_scale(cairo.get(), state_->scale, state_->scale);
    cairo_translate(cairo.get(), -bounds.minX(), -bounds.minY());
    render::DrawContext context{cairo.get(), CACurrentMediaTime(), state_->caches};
    render::drawLayerInPlace(*view.layer(), &view, context);
    cairo_surface_flush(surface.get());
    return {{0, 0, width, height}};
}

FramePixels ScreenRenderer::pixels() const {
    cairo_surface_t* surface = state_->surface.get();
    if (!surface) return {};
    return {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
            cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
}

Bitmap ScreenRenderer::bitmap() const {
    return state_->surface ? render::bitmapFromSurface(state_->surface.get()) : Bitmap{};
}

}  // namespace platform
