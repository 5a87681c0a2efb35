/*
 * Draws the indicator of a progress HUD with Cairo, centred in the view's bounds. The entry point
 * works out one colour, centre and radius, then picks a spinner, a pie or a check mark by the
 * indicator's dynamic type. The spinner moves with the frame's clock and the pie with the
 * presented progress, so neither keeps state between frames.
 */
#include <cmath>
#include <numbers>

#include "ProgressHUD/HUDIndicatorView.h"
#include "Render/Presentation.h"
#include "Render/ViewContent.h"

namespace platform::render {

namespace {
constexpr double pi = std::numbers::pi;

// Twelve spokes, the brightest one stepping round once a second on the clock.
void drawSpinner(cairo_t* cairo, CGPoint centre, CGFloat radius, const CGColor& color, double now) {
    constexpr int spokes = 12;
    // The clock alone gives the lead: at now = 2.5 it is floor(30) % 12 = 6, the spoke pointing
    // straight down.
    const int lead = static_cast<int>(std::floor(now * spokes)) % spokes;
    cairo_set_line_width(cairo, radius / 6);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    for (int spoke = 0; spoke < spokes; ++spoke) {
        // The quarter turn taken off puts spoke 0 at the top; y grows downwards, so rising angles
        // go clockwise.
        const double angle = 2 * pi * spoke / spokes - pi / 2;
        // Adding the spoke count keeps the left side of % from going negative: lead 2 and spoke 5
        // give 9, not -3.
        const int behind = (lead - spoke + spokes) % spokes;
        cairo_move_to(cairo, centre.x + std::cos(angle) * radius * 0.5, centre.y + std::sin(angle) * radius * 0.5);
        cairo_line_to(cairo, centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius);
        // Runs from 1 at the lead down to 0.25 at 11 steps behind, so the tail fades but stays
        // visible.
        setSource(cairo, color, 1 - 0.75 * behind / (spokes - 1));
        cairo_stroke(cairo);
    }
}

// A ring with a pie inside it, filled clockwise from the top as far as the progress the layer shows now.
void drawPie(cairo_t* cairo, CGPoint centre, CGFloat radius, const CGColor& color, double progress) {
    constexpr CGFloat ring = 2;
    // Without a new subpath, a current point left in the path would be joined to the ring by a
    // line.
    cairo_new_sub_path(cairo);
    // The stroke straddles its path, so half its width is taken off to end the ring exactly at the
    // radius.
    cairo_arc(cairo, centre.x, centre.y, radius - ring / 2, 0, 2 * pi);
    setSource(cairo, color);
    cairo_set_line_width(cairo, ring);
    cairo_stroke(cairo);
    // Cairo raises an end angle below the start by full turns, so a negative progress would fill a
    // large slice.
    if (progress <= 0) return;
    cairo_move_to(cairo, centre.x, centre.y);
    // The pie ends 4 inside the radius and the ring 2 inside it, which leaves a gap of 2. A
    // progress of 0.25 ends at angle 0, three o'clock.
    cairo_arc(cairo, centre.x, centre.y, radius - 2 * ring, -pi / 2, -pi / 2 + 2 * pi * progress);
    cairo_close_path(cairo);
    cairo_fill(cairo);
}

// One open path of two strokes, the short arm down to the right and the long one up, sized by the
// radius throughout.
void drawCheckMark(cairo_t* cairo, CGPoint centre, CGFloat radius, const CGColor& color) {
    cairo_move_to(cairo, centre.x - radius * 0.6, centre.y);
    cairo_line_to(cairo, centre.x - radius * 0.15, centre.y + radius * 0.45);
    cairo_line_to(cairo, centre.x + radius * 0.65, centre.y - radius * 0.45);
    setSource(cairo, color);
    cairo_set_line_width(cairo, radius / 7);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
}
}  // namespace

// In the indicator's tint colour (the HUD's content colour).
void drawHUDIndicator(const HUDIndicatorView& indicator, const CGRect& bounds, DrawContext& context) {
    const CGColor color = indicator.tintColor().cgColor();
    const CGPoint centre = bounds.center();
    const CGFloat radius = std::min(bounds.width(), bounds.height()) / 2 * 0.8;
    SavedState state(context.cairo);
    // An indicator of none of these three classes draws nothing.
    if (dynamic_cast<const HUDIndeterminateIndicatorView*>(&indicator)) {
        drawSpinner(context.cairo, centre, radius, color, context.now);
    } else if (dynamic_cast<const HUDPieIndicatorView*>(&indicator)) {
        drawPie(context.cairo, centre, radius, color,
                presentedNumber(*indicator.layer(), "progress", indicator.progress(), context.now));
    } else if (dynamic_cast<const HUDSuccessIndicatorView*>(&indicator)) {
        drawCheckMark(context.cairo, centre, radius, color);
    }
}

}  // namespace platform::render
