#include <cmath>
#include <numbers>

#include "Render/ViewContent.h"
#include "UIKit/UIControl.h"
#include "UIKit/UIProgressView.h"

namespace platform::render {

namespace {
const CGColor trackGray{0.9, 0.9, 0.92, 1};
const CGColor switchOnGreen{0.2, 0.78, 0.35, 1};

void fillPill(cairo_t* cairo, const CGRect& rect, const CGColor& color) {
    addRoundedRect(cairo, rect, std::min(rect.width(), rect.height()) / 2);
    setSource(cairo, color);
    cairo_fill(cairo);
}
}  // namespace

// A rounded track across the bounds, filled from the left as far as the progress goes.
void drawProgressView(const UIProgressView& progressView, const CGRect& bounds, DrawContext& context) {
    const auto track = progressView.trackTintColor();
    fillPill(context.cairo, bounds, track ? track->cgColor() : trackGray);
    const CGFloat filled = bounds.width() * progressView.progress();
    if (filled <= 0) return;
    const auto tint = progressView.progressTintColor().value_or(progressView.tintColor());
    fillPill(context.cairo, {bounds.minX(), bounds.minY(), filled, bounds.height()}, tint.cgColor());
}

// A pill, green when on and grey when off, with a white knob at the end the switch is set to.
void drawSwitch(const UISwitch& toggle, const CGRect& bounds, DrawContext& context) {
    cairo_t* cairo = context.cairo;
    fillPill(cairo, bounds, toggle.isOn() ? switchOnGreen : trackGray);
    constexpr CGFloat inset = 2;
    const CGFloat knob = bounds.height() - 2 * inset;
    const CGFloat x = toggle.isOn() ? bounds.maxX() - inset - knob : bounds.minX() + inset;
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, x + knob / 2, bounds.minY() + inset + knob / 2, knob / 2, 0, 2 * std::numbers::pi);
    setSource(cairo, {1, 1, 1, 1});
    cairo_fill_preserve(cairo);
    setSource(cairo, {0, 0, 0, 0.08});
    cairo_set_line_width(cairo, 0.5);
    cairo_stroke(cairo);
}

}  // namespace platform::render
