/*
 * Draws the two kinds of view whose picture changes with time: video players and vector
 * animations. Each finds the frame for the present moment in a cache of the context, places it in
 * the bounds by its gravity or content mode and paints it through the same scaling helper. When
 * there is no frame to show, nothing is drawn and the background stays visible.
 */
#include <algorithm>
#include <cmath>

#include "AVKit/AVPlayerViewController.h"
#include "Render/ViewContent.h"
#include "VectorAnimation/VectorAnimationView.h"

namespace platform::render {

namespace {
// A frame `size` (pixels or points) placed in the bounds: stretched, whole (fit) or filling them (fill).
CGRect placed(CGSize size, const CGRect& bounds, bool fit, bool fill) {
    if (!fit && !fill) return bounds;
    // The size must not be zero. A 1920 x 1080 frame in 320 x 320 bounds has scales of 1/6 and
    // about 0.296: fit gives 320 x 180 starting 70 down, fill about 569 x 320 and overflows at
    // both sides.
    const CGFloat scaleX = bounds.width() / size.width;
    const CGFloat scaleY = bounds.height() / size.height;
    const CGFloat scale = fit ? std::min(scaleX, scaleY) : std::max(scaleX, scaleY);
    return {bounds.midX() - size.width * scale / 2, bounds.midY() - size.height * scale / 2, size.width * scale,
            size.height * scale};
}

// Takes the scale from the surface's real pixel size, so a frame of any resolution ends up exactly
// in its place.
void paintSurface(cairo_t* cairo, cairo_surface_t* surface, const CGRect& place) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    SavedState state(cairo);
    cairo_translate(cairo, place.minX(), place.minY());
    cairo_scale(cairo, place.width() / width, place.height() / height);
    cairo_set_source_surface(cairo, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    cairo_rectangle(cairo, 0, 0, width, height);
    cairo_fill(cairo);
}
}  // namespace

// The player's frame at its current time on the clock, by the controller's video gravity; a filling video is cut at
// the bounds.
void drawPlayerView(const AVPlayerView& playerView, const CGRect& bounds, DrawContext& context) {
    // Null when the owner is missing or is another kind of controller; the player is then null too
    // and the check below returns.
    const auto controller = std::dynamic_pointer_cast<AVPlayerViewController>(playerView.owningViewController());
    const auto player = controller ? controller->player() : nullptr;
    if (!player || !player->currentItem() ||
        player->currentItem()->status() != AVPlayerItemStatus::readyToPlay) {
        return;
    }
    cairo_surface_t* frame = context.caches.videos.frameAt(player->currentItem()->asset()->url().path(),
                                                           player->currentTime().seconds());
    if (!frame) return;
    const CGSize size{static_cast<CGFloat>(cairo_image_surface_get_width(frame)),
                      static_cast<CGFloat>(cairo_image_surface_get_height(frame))};
    const auto gravity = controller->videoGravity();
    SavedState state(context.cairo);
    cairo_rectangle(context.cairo, bounds.minX(), bounds.minY(), bounds.width(), bounds.height());
    // Matters for an aspect fill, the only gravity here whose place can reach beyond the bounds.
    cairo_clip(context.cairo);
    paintSurface(context.cairo, frame,
                 placed(size, bounds, gravity == AVLayerVideoGravity::resizeAspect,
                        gravity == AVLayerVideoGravity::resizeAspectFill));
}

// The frame the view shows now, rendered at its pixel size on screen, placed by the content mode (fit, fill or
// stretched).
void drawVectorAnimation(const VectorAnimationView& animationView, const CGRect& bounds, DrawContext& context) {
    const auto& animation = animationView.animation();
    // A size of zero would be divided by when the frame is placed.
    if (!animation || animation->size().width <= 0 || animation->size().height <= 0) return;
    const auto mode = animationView.contentMode();
    // Content modes other than these two pass false twice and stretch the frame.
    const CGRect place = placed(animation->size(), bounds, mode == UIViewContentMode::scaleAspectFit,
                                mode == UIViewContentMode::scaleAspectFill);
    const double scale = deviceScale(context.cairo);
    // Rounded up so that the frame is not rendered smaller than it shows: 33.4 points at scale 2
    // are 66.8 pixels and give 67. Painting then shrinks it to the exact place.
    const int width = static_cast<int>(std::ceil(place.width() * scale));
    const int height = static_cast<int>(std::ceil(place.height() * scale));
    cairo_surface_t* frame =
        context.caches.animations.frame(animation->path(), animationView.currentFrame(), width, height);
    if (frame) paintSurface(context.cairo, frame, place);
}

}  // namespace platform::render
