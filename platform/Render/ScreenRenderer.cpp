/*
 * Keeps one Cairo surface between frames and repaints the parts that differ. Each render takes a
 * snapshot of the tree, compares it with the stored one, clips to the changed areas, draws the
 * layers through that clip and stores the new snapshot. The first call, a new pixel size and
 * invalidate set wholeFrameDue, which replaces the comparison by the full surface. pixels and
 * bitmap read what render left there and give empty results before the first render.
 */
#include "Render/ScreenRenderer.h"

#include <cmath>

#include "QuartzCore/CAAnimation.h"
#include "Render/DrawContext.h"
#include "Render/ImageSurfaces.h"
#include "Render/LayerTree.h"
#include "Render/Presentation.h"
#include "UIKit/UIView.h"

namespace platform {

namespace {
// Whether the view's own opaque background fills its bounds now, so that what was there before needs no clearing.
bool coversItsBounds(const UIView& view, double now) {
    const auto presentation = render::Presentation::of(*view.layer(), &view, now);
    const auto& background = presentation.backgroundColor;
    // Translucency would let old pixels shine through, and rounded corners would leave them
    // standing outside the arcs.
    return background && background->alpha >= 1 && presentation.opacity >= 1 && view.layer()->cornerRadius() <= 0;
}
}  // namespace

struct ScreenRenderer::State {
    explicit State(CGFloat pixelsPerPoint) : scale(pixelsPerPoint) {}
    CGFloat scale;
    render::RenderCaches caches;
    render::SurfacePtr surface;
    render::FrameSnapshot lastFrame;
    // The next frame is drawn whole: nothing drawn yet, or the last frame forgotten.
    bool wholeFrameDue = true;
};

ScreenRenderer::ScreenRenderer(CGFloat scale) : state_(std::make_unique<State>(scale)) {}
// Defined here because unique_ptr needs the complete State to destroy it.
ScreenRenderer::~ScreenRenderer() = default;

// The pixels stay: a whole frame draws over all of them, and a screen-size surface costs more to make than to keep.
void ScreenRenderer::invalidate() { state_->wholeFrameDue = true; }

std::vector<PixelRect> ScreenRenderer::render(const UIView& view) {
    const CGRect bounds = view.bounds();
    // Rounds up so that a partly covered last pixel is kept: 33.4 points at scale 2 give 67. An
    // empty view still gets one pixel.
    const int width = std::max(1, static_cast<int>(std::ceil(bounds.width() * state_->scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(bounds.height() * state_->scale)));
    const CGRect whole{0, 0, static_cast<CGFloat>(width), static_cast<CGFloat>(height)};
    const double now = CACurrentMediaTime();
    const CGAffineTransform toDevice = CGAffineTransform::makeTranslation(-bounds.minX(), -bounds.minY())
                                           .concatenating(CGAffineTransform::makeScale(state_->scale, state_->scale));
    // The snapshot, the background test and the drawing share one `now`, so they see the
    // animations at the same moment.
    render::FrameSnapshot frame(view, toDevice, now);
    auto& surface = state_->surface;
    std::vector<CGRect> areas;
    if (!surface || cairo_image_surface_get_width(surface.get()) != width ||
        cairo_image_surface_get_height(surface.get()) != height) {
        surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
        // The new surface holds none of the last frame's pixels, so a comparison with that frame
        // would leave gaps.
        state_->wholeFrameDue = true;
    }
    if (state_->wholeFrameDue) {
        areas = {whole};
        state_->wholeFrameDue = false;
    } else {
        areas = frame.changesSince(state_->lastFrame, whole);
    }
    if (!areas.empty()) {
        const render::ContextPtr cairo(cairo_create(surface.get()));
        // The areas form one path and one clip, so pixels outside them keep the last frame.
        for (const auto& area : areas) cairo_rectangle(cairo.get(), area.minX(), area.minY(), area.width(), area.height());
        cairo_clip(cairo.get());
        if (!coversItsBounds(view, now)) {
            // Layers blend over what is there, so old pixels within the clip must go first.
            cairo_set_operator(cairo.get(), CAIRO_OPERATOR_CLEAR);
            cairo_paint(cairo.get());
            cairo_set_operator(cairo.get(), CAIRO_OPERATOR_OVER);
        }
        render::concat(cairo.get(), toDevice);
        render::DrawContext context{cairo.get(), now, state_->caches, &frame, &areas};
        render::drawLayerInPlace(*view.layer(), &view, context);
        // Cairo must finish its pending drawing before the bytes are read directly through
        // pixels().
        cairo_surface_flush(surface.get());
    }
    // Stored after drawing, because the context above points at `frame` until then.
    state_->lastFrame = std::move(frame);
    std::vector<PixelRect> redrawn;
    for (const auto& area : areas) {
        redrawn.push_back({static_cast<int>(area.minX()), static_cast<int>(area.minY()), static_cast<int>(area.width()),
                           static_cast<int>(area.height())});
    }
    return redrawn;
}

// The data pointer belongs to the surface: later renders draw into the same memory, and a new size
// frees it.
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
