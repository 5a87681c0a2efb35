#pragma once

#include <cairo.h>

namespace platform::render {

// Blurs an image surface in place, nearly as a Gaussian of standard deviation `sigma` pixels does: three box blurs
// across and three down, edges extended. A8 and ARGB32 (premultiplied) surfaces.
void blurSurface(cairo_surface_t* surface, double sigma);

}  // namespace platform::render
