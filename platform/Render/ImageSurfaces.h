#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "ImageIO/Bitmap.h"
#include "Render/Cairo.h"
#include "UIKit/UIImage.h"

namespace platform::render {

// Straight RGBA pixels as a premultiplied ARGB32 surface (RGB24 when every pixel is opaque), and back (from ARGB32).
SurfacePtr surfaceFromBitmap(const Bitmap& bitmap);
Bitmap bitmapFromSurface(cairo_surface_t* surface);

// Images as surfaces, made once per image and pixel size while the image lives: a grid of tiles redraws from
// surfaces already scaled to the tiles.
class ImageSurfaces {
public:
    // The image at its own pixel size.
    cairo_surface_t* surfaceOf(const std::shared_ptr<UIImage>& image);
    // The image scaled to `width` x `height` pixels with a good filter.
    cairo_surface_t* scaledSurfaceOf(const std::shared_ptr<UIImage>& image, int width, int height);

private:
    struct Entry {
        std::weak_ptr<UIImage> image;
        SharedSurface surface;
    };
    cairo_surface_t* remember(const std::shared_ptr<UIImage>& image, int width, int height, SurfacePtr surface);

    std::map<std::tuple<const UIImage*, int, int>, Entry> entries_;
};

}  // namespace platform::render
