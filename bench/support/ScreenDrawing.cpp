/*
 * Gives the drawing benchmarks a bare Cairo paint time to compare against, and synthetic images
 * that come out the same for the same size and seed.
 */
#include "ScreenDrawing.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bench {

Milliseconds screenPaintFloor(int width, int height, int runs) {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    {
        cairo_t* painter = cairo_create(image);
        cairo_set_source_rgba(painter, 0.3, 0.5, 0.7, 0.9);
        cairo_paint(painter);
        cairo_destroy(painter);
    }
    cairo_t* cairo = cairo_create(target);
    const auto floor = medianTime(runs, [&] {
        cairo_set_source_surface(cairo, image, 0, 0);
        cairo_paint(cairo);
        // Flushing inside the timed block makes the time include any drawing Cairo still has
        // pending.
        cairo_surface_flush(target);
    });
    cairo_destroy(cairo);
    cairo_surface_destroy(image);
    cairo_surface_destroy(target);
    return floor;
}

std::shared_ptr<UIImage> photoLikeImage(int width, int height, int seed) {
    platform::Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    std::uint32_t grain = 2166136261u * static_cast<std::uint32_t>(seed + 1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Advances once per pixel, outside channel, so red, green and blue get the same grain
            // and it shows as brightness rather than colour noise.
            grain = grain * 1664525u + 1013904223u;
            const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
            const auto channel = [&](double phase) {
                const double value = 0.5 + 0.4 * std::sin(6 * u + phase + seed) * std::cos(5 * v - phase);
                // The top four bits give 0 to 15, so the grain shifts a value by -8 to 7; the
                // waves span 25.5 to 229.5, which puts results between 17.5 and 236.5, inside the
                // clamp's limits.
                return static_cast<std::uint8_t>(std::clamp(value * 255 + (grain >> 28) - 8, 0.0, 255.0));
            };
            std::uint8_t* pixel = &bitmap.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            pixel[0] = channel(0), pixel[1] = channel(2), pixel[2] = channel(4), pixel[3] = 255;
        }
    }
    return UIImage::make(std::move(bitmap));
}

}  // namespace bench
