#pragma once

#include <cairo.h>

#include <memory>

#include "QuartzCore/CALayer.h"
#include "QuartzCore/CGPath.h"

namespace platform::render {

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
struct PatternRelease {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using SharedSurface = std::shared_ptr<cairo_surface_t>;
using ContextPtr = std::unique_ptr<cairo_t, ContextRelease>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternRelease>;

SharedSurface share(SurfacePtr surface);

// Saves the context's state for the scope.
class SavedState {
public:
    explicit SavedState(cairo_t* cairo) : cairo_(cairo) { cairo_save(cairo_); }
    ~SavedState() { cairo_restore(cairo_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* cairo_;
};

void setSource(cairo_t* cairo, const CGColor& color, double alpha = 1);
void concat(cairo_t* cairo, const CGAffineTransform& transform);
// The rectangle with the radius on the corners of the mask (none when the radius is 0), clamped to half the sides.
void addRoundedRect(cairo_t* cairo, const CGRect& rect, CGFloat radius, CACornerMask corners = CACornerMask::all());
void addPath(cairo_t* cairo, const CGPath& path);
// The device-space box of a user-space rectangle under the context's transform, out to whole pixels.
CGRect deviceBox(cairo_t* cairo, const CGRect& rect);
// How many device pixels one user-space unit spans now (the larger of the two axes).
double deviceScale(cairo_t* cairo);

}  // namespace platform::render
