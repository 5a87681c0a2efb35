#include "QuartzCore/CAGradientLayer.h"
#include "Render/LayerContent.h"

namespace platform::render {

// The colours spread evenly from the start point to the end point unless locations place them; beyond the ends the
// end colours continue. Corners round as the background's do.
void drawGradient(const CAGradientLayer& layer, const CGRect& bounds, DrawContext& context) {
    if (layer.colors.empty()) return;
    const auto at = [&](CGPoint unit) {
        return CGPoint{bounds.minX() + unit.x * bounds.width(), bounds.minY() + unit.y * bounds.height()};
    };
    const CGPoint start = at(layer.startPoint);
    const CGPoint end = at(layer.endPoint);
    const PatternPtr pattern(cairo_pattern_create_linear(start.x, start.y, end.x, end.y));
    const std::size_t count = layer.colors.size();
    const bool located = layer.locations.size() == count;
    for (std::size_t index = 0; index < count; ++index) {
        const double offset = located ? layer.locations[index]
                              : count == 1 ? 0
                                           : static_cast<double>(index) / static_cast<double>(count - 1);
        const CGColor& color = layer.colors[index];
        cairo_pattern_add_color_stop_rgba(pattern.get(), offset, color.red, color.green, color.blue, color.alpha);
    }
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    addRoundedRect(context.cairo, bounds, layer.cornerRadius(), layer.maskedCorners());
    cairo_set_source(context.cairo, pattern.get());
    cairo_fill(context.cairo);
}

}  // namespace platform::render
