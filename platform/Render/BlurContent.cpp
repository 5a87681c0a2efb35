#include <algorithm>
#include <cmath>
#include <optional>

#include "BlurView/TintedBlurView.h"
#include "Render/Blur.h"
#include "Render/BlurLook.h"
#include "Render/KeyHasher.h"
#include "Render/ViewContent.h"

namespace platform::render {

namespace {
// The system's blur styles: a strong blur under a light or dark veil.
BlurLook systemLook(UIBlurEffectStyle style) {
    switch (style) {
        case UIBlurEffectStyle::extraLight: return {10, 1, CGColor{0.97, 0.97, 0.97, 0.8}};
        case UIBlurEffectStyle::light: return {10, 1, CGColor{1, 1, 1, 0.6}};
        case UIBlurEffectStyle::dark: return {10, 1, CGColor{0.11, 0.11, 0.11, 0.73}};
        case UIBlurEffectStyle::regular: return {10, 1, CGColor{0.97, 0.97, 0.97, 0.5}};
        case UIBlurEffectStyle::prominent: return {10, 1, CGColor{0.97, 0.97, 0.97, 0.75}};
    }
    return {};
}

// A copy of a pixel area of an image surface, halved in size `halvings` times; each halving averages 2 x 2 pixels
// (bilinear sampling at exactly half the size falls between four pixels).
SurfacePtr halvedCopy(cairo_surface_t* source, int left, int top, int width, int height, int halvings) {
    SurfacePtr copy;
    cairo_surface_t* from = source;
    double fromX = -left, fromY = -top;
    for (int step = 0; step == 0 || step < halvings; ++step) {
        const double factor = halvings == 0 ? 1 : 0.5;
        width = std::max(1, static_cast<int>(std::ceil(width * factor)));
        height = std::max(1, static_cast<int>(std::ceil(height * factor)));
        SurfacePtr next(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
        const ContextPtr painter(cairo_create(next.get()));
        cairo_scale(painter.get(), factor, factor);
        cairo_set_source_surface(painter.get(), from, fromX, fromY);
        cairo_pattern_set_filter(cairo_get_source(painter.get()), CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
        cairo_set_operator(painter.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(painter.get());
        copy = std::move(next);
        from = copy.get();
        fromX = fromY = 0;
    }
    return copy;
}

// Whether every pixel of the rectangle was drawn in this pass, so that nothing left from an earlier frame lies there.
bool drawnAfresh(const DrawContext& context, const CGRect& rect) {
    if (!context.areas) return true;
    return std::any_of(context.areas->begin(), context.areas->end(), [&](const CGRect& area) {
        return area.minX() <= rect.minX() && area.minY() <= rect.minY() && area.maxX() >= rect.maxX() &&
               area.maxY() >= rect.maxY();
    });
}

// Replaces what lies under the clip in `area` (device pixels) by its blur: the area with a margin, halved in size
// while the blur stays wide (a blur that wide loses nothing at the lower resolution), blurred and laid back. The
// blurred copy is kept while what was drawn beneath (`beneath`, when the pass knows it) stays the same.
void blurBackdrop(const CGRect& area, double sigma, double scale, std::optional<std::size_t> beneath,
                  DrawContext& context) {
    cairo_t* cairo = context.cairo;
    cairo_surface_t* target = cairo_get_target(cairo);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
    cairo_surface_flush(target);
    constexpr double narrowestSigmaKept = 4;
    const double reduction = std::max(1 / std::clamp(scale, 0.05, 1.0), sigma / narrowestSigmaKept);
    const int halvings = std::max(0, static_cast<int>(std::lround(std::log2(reduction))));
    const int factor = 1 << halvings;
    const int margin = static_cast<int>(std::ceil(3 * sigma));
    const int left = std::max(0, static_cast<int>(area.minX()) - margin);
    const int top = std::max(0, static_cast<int>(area.minY()) - margin);
    const int right = std::min(cairo_image_surface_get_width(target), static_cast<int>(area.maxX()) + margin);
    const int bottom = std::min(cairo_image_surface_get_height(target), static_cast<int>(area.maxY()) + margin);
    if (right <= left || bottom <= top) return;
    KeyHasher key;
    key.add(beneath).add(left).add(top).add(right).add(bottom).add(sigma).add(factor);
    cairo_surface_t* blurred = beneath ? context.caches.backdrops.find(key.key()) : nullptr;
    SurfacePtr made;
    if (!blurred) {
        made = halvedCopy(target, left, top, right - left, bottom - top, halvings);
        blurSurface(made.get(), sigma / factor);
        blurred = made.get();
        // Kept only when made wholly from this pass's drawing of what lies beneath.
        const CGRect read{static_cast<CGFloat>(left), static_cast<CGFloat>(top), static_cast<CGFloat>(right - left),
                          static_cast<CGFloat>(bottom - top)};
        if (beneath && drawnAfresh(context, read)) context.caches.backdrops.keep(key.key(), share(std::move(made)));
    }
    SavedState state(cairo);
    cairo_identity_matrix(cairo);
    cairo_translate(cairo, left, top);
    cairo_scale(cairo, factor, factor);
    cairo_set_source_surface(cairo, blurred, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), factor > 1 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo);
}
}  // namespace

BlurLook blurLook(const UIVisualEffectView& view) {
    if (const auto* tinted = dynamic_cast<const TintedBlurView*>(&view)) {
        BlurLook look{tinted->blurRadius(), tinted->blurScale(), std::nullopt};
        if (const auto& tint = tinted->blurTint()) {
            look.tint = tint->withAlphaComponent(tint->alphaComponent() * tinted->blurTintAlpha()).cgColor();
        }
        return look;
    }
    return view.effect() ? systemLook(view.effect()->style) : BlurLook{};
}

// A real blur of what was drawn under the view before it, in the view's rounded bounds, with the tint over it.
void drawVisualEffect(const UIVisualEffectView& effectView, const CGRect& bounds, DrawContext& context) {
    const BlurLook look = blurLook(effectView);
    cairo_t* cairo = context.cairo;
    SavedState state(cairo);
    addRoundedRect(cairo, bounds, effectView.layer()->cornerRadius(), effectView.layer()->maskedCorners());
    cairo_clip(cairo);
    const double sigma = look.radius * deviceScale(cairo);
    if (sigma >= 0.5) {
        const auto beneath = context.frame ? context.frame->backdropKey(*effectView.layer()) : std::nullopt;
        blurBackdrop(deviceBox(cairo, bounds), sigma, look.scale, beneath, context);
    }
    if (look.tint) {
        setSource(cairo, *look.tint);
        cairo_paint(cairo);
    }
}

}  // namespace platform::render
