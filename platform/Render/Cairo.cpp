/*
 * Turns the layer types' colors, transforms and shapes into cairo calls and measures what the
 * context's current transform does to rectangles and unit lengths. The path functions only append
 * to the current path, so the caller decides when to fill, stroke or clip. None of the functions
 * saves the context's state; a caller that needs it back holds a SavedState around them.
 */
#include "Render/Cairo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::render {

// The deleter is passed along because a shared pointer does not carry it in its type: the last
// copy then destroys the surface through cairo.
SharedSurface share(SurfacePtr surface) { return SharedSurface(surface.release(), SurfaceRelease{}); }

void setSource(cairo_t* cairo, const CGColor& color, double alpha) {
    cairo_set_source_rgba(cairo, color.red, color.green, color.blue, std::clamp(color.alpha * alpha, 0.0, 1.0));
}

void concat(cairo_t* cairo, const CGAffineTransform& transform) {
    const cairo_matrix_t matrix{transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
    cairo_transform(cairo, &matrix);
}

void addRoundedRect(cairo_t* cairo, const CGRect& rect, CGFloat radius, CACornerMask corners) {
    // A radius of 30 on a 100 by 20 rectangle becomes 10, so opposite corners meet but never
    // overlap.
    const CGFloat r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    if (r <= 0 || corners.rawValue == 0) {
        cairo_rectangle(cairo, rect.minX(), rect.minY(), rect.width(), rect.height());
        return;
    }
    // A corner outside the mask gets radius 0, and its arc shrinks to the corner point itself.
    const auto radiusAt = [&](CACornerMask corner) { return corners.contains(corner) ? r : 0.0; };
    const double pi = std::numbers::pi;
    const CGFloat topLeft = radiusAt(CACornerMask::minXMinY());
    const CGFloat topRight = radiusAt(CACornerMask::maxXMinY());
    const CGFloat bottomRight = radiusAt(CACornerMask::maxXMaxY());
    const CGFloat bottomLeft = radiusAt(CACornerMask::minXMaxY());
    // Without a new sub-path, cairo would draw a line from the path's current point to the first
    // arc.
    cairo_new_sub_path(cairo);
    // The arcs run clockwise on screen from the top right, and cairo joins each to the last with a
    // straight edge.
    cairo_arc(cairo, rect.maxX() - topRight, rect.minY() + topRight, topRight, -pi / 2, 0);
    cairo_arc(cairo, rect.maxX() - bottomRight, rect.maxY() - bottomRight, bottomRight, 0, pi / 2);
    cairo_arc(cairo, rect.minX() + bottomLeft, rect.maxY() - bottomLeft, bottomLeft, pi / 2, pi);
    cairo_arc(cairo, rect.minX() + topLeft, rect.minY() + topLeft, topLeft, pi, 3 * pi / 2);
    cairo_close_path(cairo);
}

void addPath(cairo_t* cairo, const CGPath& path) {
    for (const auto& element : path.elements()) {
        switch (element.type) {
            case CGPath::ElementType::moveTo: cairo_move_to(cairo, element.point.x, element.point.y); break;
            case CGPath::ElementType::lineTo: cairo_line_to(cairo, element.point.x, element.point.y); break;
            case CGPath::ElementType::arc:
                // Clockwise on screen (y down) is the direction of growing angles.
                if (element.clockwise) {
                    cairo_arc(cairo, element.point.x, element.point.y, element.radius, element.startAngle,
                              element.endAngle);
                } else {
                    cairo_arc_negative(cairo, element.point.x, element.point.y, element.radius, element.startAngle,
                                       element.endAngle);
                }
                break;
            case CGPath::ElementType::closeSubpath: cairo_close_path(cairo); break;
        }
    }
}

CGRect deviceBox(cairo_t* cairo, const CGRect& rect) {
    double xs[] = {rect.minX(), rect.maxX(), rect.minX(), rect.maxX()};
    double ys[] = {rect.minY(), rect.minY(), rect.maxY(), rect.maxY()};
    // All four corners are mapped because under a rotation any of them can become the outermost.
    for (int corner = 0; corner < 4; ++corner) cairo_user_to_device(cairo, &xs[corner], &ys[corner]);
    const double minX = std::floor(*std::min_element(xs, xs + 4));
    const double minY = std::floor(*std::min_element(ys, ys + 4));
    const double maxX = std::ceil(*std::max_element(xs, xs + 4));
    const double maxY = std::ceil(*std::max_element(ys, ys + 4));
    return {minX, minY, maxX - minX, maxY - minY};
}

double deviceScale(cairo_t* cairo) {
    double x = 1, y = 0;
    // Distances leave out the translation, so only scale, rotation and skew count: a scale of 2 by
    // 3 gives 3.
    cairo_user_to_device_distance(cairo, &x, &y);
    double u = 0, v = 1;
    cairo_user_to_device_distance(cairo, &u, &v);
    return std::max(std::hypot(x, y), std::hypot(u, v));
}

}  // namespace platform::render
