/*
 * Draws a shape layer through Cairo: the whole path is filled first, then its outline is stroked
 * over the fill's edge. The stroke start and end trim only the outline. To trim it, the path is
 * flattened to straight segments, measured, and walked again to emit the part between two
 * distances. The steps pass the path along as the context's current path, so their order matters.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "QuartzCore/CAShapeLayer.h"
#include "Render/LayerContent.h"
#include "Render/Presentation.h"

namespace platform::render {

namespace {
struct Polyline {
    std::vector<CGPoint> points;
    bool closed = false;
};

// The current path flattened into polylines, one per subpath.
std::vector<Polyline> flattened(cairo_t* cairo) {
    std::vector<Polyline> lines;
    cairo_path_t* path = cairo_copy_path_flat(cairo);
    for (int index = 0; index < path->num_data; index += path->data[index].header.length) {
        const cairo_path_data_t& data = path->data[index];
        switch (data.header.type) {
            case CAIRO_PATH_MOVE_TO:
                // Cairo puts a move after each close, so a closed subpath may be followed by a
                // line of one point, which adds no length and draws nothing.
                lines.push_back({{{path->data[index + 1].point.x, path->data[index + 1].point.y}}});
                break;
            case CAIRO_PATH_LINE_TO:
                if (lines.empty()) lines.emplace_back();
                lines.back().points.push_back({path->data[index + 1].point.x, path->data[index + 1].point.y});
                break;
            case CAIRO_PATH_CLOSE_PATH:
                if (!lines.empty()) lines.back().closed = true;
                break;
            case CAIRO_PATH_CURVE_TO: break;
        }
    }
    cairo_path_destroy(path);
    // The closing edge is made explicit so that it counts: a closed square of side 100 measures
    // 400, not 300.
    for (auto& line : lines) {
        if (line.closed && !line.points.empty()) line.points.push_back(line.points.front());
    }
    return lines;
}

double lengthOf(const std::vector<Polyline>& lines) {
    double length = 0;
    for (const auto& line : lines) {
        for (std::size_t index = 1; index < line.points.size(); ++index) {
            length += std::hypot(line.points[index].x - line.points[index - 1].x,
                                 line.points[index].y - line.points[index - 1].y);
        }
    }
    return length;
}

// Replaces the current path by the part of it between two fractions of its length, as a stroke start and end cut it.
void keepPortion(cairo_t* cairo, double start, double end) {
    const auto lines = flattened(cairo);
    const double total = lengthOf(lines);
    // Distances run on across all subpaths. On a closed square of side 100, 0.3 to 0.6 becomes 120
    // to 240: the first side is skipped, the second is drawn from t = 0.2, the third up to t =
    // 0.4, and the fourth is skipped.
    const double from = start * total;
    const double to = end * total;
    cairo_new_path(cairo);
    double travelled = 0;
    for (const auto& line : lines) {
        bool drawing = false;
        for (std::size_t index = 1; index < line.points.size(); ++index) {
            const CGPoint a = line.points[index - 1];
            const CGPoint b = line.points[index];
            const double segment = std::hypot(b.x - a.x, b.y - a.y);
            const double segmentStart = travelled;
            travelled += segment;
            // Segments of no length must be left out before `pointAt` divides by the length.
            // `travelled` has already moved on, so skipped segments still count.
            if (segment == 0 || travelled < from || segmentStart > to) continue;
            const auto pointAt = [&](double distance) {
                const double t = std::clamp((distance - segmentStart) / segment, 0.0, 1.0);
                return CGPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            };
            // Each subpath with a visible part begins with its own move, so no line joins it to
            // the one before.
            if (!drawing) {
                const CGPoint first = pointAt(std::max(from, segmentStart));
                cairo_move_to(cairo, first.x, first.y);
                drawing = true;
            }
            const CGPoint last = pointAt(std::min(to, travelled));
            cairo_line_to(cairo, last.x, last.y);
        }
    }
}

cairo_line_cap_t lineCap(const std::string& cap) {
    if (cap == kCALineCapRound) return CAIRO_LINE_CAP_ROUND;
    if (cap == kCALineCapSquare) return CAIRO_LINE_CAP_SQUARE;
    return CAIRO_LINE_CAP_BUTT;
}
}  // namespace

void drawShape(const CAShapeLayer& layer, DrawContext& context) {
    if (!layer.path || layer.path->isEmpty()) return;
    cairo_t* cairo = context.cairo;
    if (layer.fillColor && layer.fillColor->alpha > 0) {
        cairo_new_path(cairo);
        addPath(cairo, *layer.path);
        setSource(cairo, *layer.fillColor);
        cairo_fill(cairo);
    }
    const double start = std::clamp(presentedNumber(layer, "strokeStart", layer.strokeStart, context.now), 0.0, 1.0);
    const double end = std::clamp(presentedNumber(layer, "strokeEnd", layer.strokeEnd, context.now), 0.0, 1.0);
    if (!layer.strokeColor || layer.strokeColor->alpha <= 0 || layer.lineWidth <= 0 || end <= start) return;
    // Filling cleared the current path, so it is added again.
    cairo_new_path(cairo);
    addPath(cairo, *layer.path);
    // An uncut outline keeps its curves and closing joins; a cut one becomes open straight
    // segments with caps at their ends.
    if (start > 0 || end < 1) keepPortion(cairo, start, end);
    setSource(cairo, *layer.strokeColor);
    cairo_set_line_width(cairo, layer.lineWidth);
    cairo_set_line_cap(cairo, lineCap(layer.lineCap));
    cairo_stroke(cairo);
}

}  // namespace platform::render
