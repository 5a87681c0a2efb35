#include <algorithm>
#include <cmath>

#include "BlurView/TintedBlurView.h"
#include "Render/Blur.h"
#include "Render/BlurLook.h"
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

// Replaces what lies under the clip in `area` (device pixels) by its blur: a copy of the area with a margin, made
// smaller first when the blur is wide (a blur that wide loses nothing at the lower resolution), blurred and laid back.
void blurBackdrop(cairo_t* cairo, const CGRect& area, double sigma, double scale) {
    cairo_surface_t* target = cairo_get_target(cairo);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
    constexpr double widestSigmaComputed = 4;
    const double reduction = std::clamp(std::min(scale, widestSigmaComputed / sigma), 0.05, 1.0);
    const double margin = std::ceil(3 * sigma);
    const double left = std::max(0.0, area.minX() - margin);
    const double top = std::max(0.0, area.minY() - margin);
    const double right = std::min<double>(cairo_image_surface_get_width(target), area.maxX() + margin);
    const double bottom = std::min<double>(cairo_image_surface_get_height(target), area.maxY() + margin);
    if (right <= left || bottom <= top) return;
    const int width = std::max(1, static_cast<int>(std::ceil((right - left) * reduction)));
    const int height = std::max(1, static_cast<int>(std::ceil((bottom - top) * reduction)));
    const SurfacePtr copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    {
        const ContextPtr copier(cairo_create(copy.get()));
        cairo_scale(copier.get(), reduction, reduction);
        cairo_set_source_surface(copier.get(), target, -left, -top);
        cairo_pattern_set_filter(cairo_get_source(copier.get()), CAIRO_FILTER_GOOD);
        cairo_set_operator(copier.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(copier.get());
    }
    blurSurface(copy.get(), sigma * reduction);
    SavedState state(cairo);
    cairo_identity_matrix(cairo);
    cairo_translate(cairo, left, top);
    cairo_scale(cairo, 1 / reduction, 1 / reduction);
    cairo_set_source_surface(cairo, copy.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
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
    if (sigma >= 0.5) blurBackdrop(cairo, deviceBox(cairo, bounds), sigma, look.scale);
    if (look.tint) {
        setSource(cairo, *look.tint);
        cairo_paint(cairo);
    }
}

}  // namespace platform::render
