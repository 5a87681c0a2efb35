/*
 * Converts between straight RGBA bytes and Cairo's premultiplied pixels, and keeps the surfaces
 * made from images. A request for a size looks in the map first; on a miss the bitmap is converted
 * at its own size, and other sizes are scaled from that surface, which is itself kept. Callers get
 * plain pointers that the map's entries own, so they should use them while the image lives and not
 * release them.
 */
#include "Render/ImageSurfaces.h"

#include <cstdint>
#include <cstring>

namespace platform::render {

SurfacePtr surfaceFromBitmap(const Bitmap& bitmap) {
    // An opaque image is kept without alpha, which Cairo copies instead of blending.
    bool opaque = true;
    // Looks at every fourth byte, the alphas, and stops at the first that is not 255.
    for (std::size_t alpha = 3; alpha < bitmap.rgba.size() && opaque; alpha += 4) opaque = bitmap.rgba[alpha] == 255;
    SurfacePtr surface(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, bitmap.width,
                                                  bitmap.height));
    std::uint8_t* data = cairo_image_surface_get_data(surface.get());
    // Cairo may pad rows, so rows are stepped by the stride and not by width * 4.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int row = 0; row < bitmap.height; ++row) {
        const std::uint8_t* source = bitmap.rgba.data() + static_cast<std::size_t>(row) * bitmap.width * 4;
        auto* target = reinterpret_cast<std::uint32_t*>(data + row * stride);
        for (int column = 0; column < bitmap.width; ++column, source += 4) {
            const std::uint32_t alpha = source[3];
            // Adding 127 rounds to the nearest value: channel 200 at alpha 128 becomes 25727 / 255
            // = 100.
            const auto premultiplied = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
            target[column] = alpha << 24 | premultiplied(source[0]) << 16 | premultiplied(source[1]) << 8 |
                             premultiplied(source[2]);
        }
    }
    // Cairo must be told that the pixels were written behind its back, or it may go on using what
    // it knew of them.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

Bitmap bitmapFromSurface(cairo_surface_t* surface) {
    // Finishes pending drawing so that the memory read below holds it.
    cairo_surface_flush(surface);
    Bitmap bitmap;
    bitmap.width = cairo_image_surface_get_width(surface);
    bitmap.height = cairo_image_surface_get_height(surface);
    bitmap.rgba.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
    const std::uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* target = bitmap.rgba.data();
    for (int row = 0; row < bitmap.height; ++row) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(data + row * stride);
        for (int column = 0; column < bitmap.width; ++column, target += 4) {
            const std::uint32_t pixel = source[column];
            const std::uint32_t alpha = pixel >> 24;
            // Undoes the premultiplication with rounding, though not exactly: 100 at alpha 128
            // gives 199 where 200 went in. Alpha 0 holds no colour to recover and would divide by
            // zero, so it yields 0.
            const auto straight = [alpha](std::uint32_t channel) {
                return static_cast<std::uint8_t>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
            };
            target[0] = straight(pixel >> 16 & 0xFF);
            target[1] = straight(pixel >> 8 & 0xFF);
            target[2] = straight(pixel & 0xFF);
            target[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return bitmap;
}

cairo_surface_t* ImageSurfaces::remember(const std::shared_ptr<UIImage>& image, int width, int height,
                                         SurfacePtr surface) {
    // The entries hold their images weakly and do not keep them alive, so the surfaces of dead
    // images are dropped here, whenever a new one is stored.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.image.expired(); });
    auto& entry = entries_[{image.get(), width, height}];
    entry = {image, share(std::move(surface))};
    return entry.surface.get();
}

cairo_surface_t* ImageSurfaces::surfaceOf(const std::shared_ptr<UIImage>& image) {
    const auto& bitmap = image->bitmap();
    return scaledSurfaceOf(image, bitmap.width, bitmap.height);
}

cairo_surface_t* ImageSurfaces::scaledSurfaceOf(const std::shared_ptr<UIImage>& image, int width, int height) {
    // The key holds a bare address, which a new image may take over after the old one dies; the
    // expiry check stops it from getting the old one's surface.
    if (const auto found = entries_.find({image.get(), width, height});
        found != entries_.end() && !found->second.image.expired()) {
        return found->second.surface.get();
    }
    const auto& bitmap = image->bitmap();
    // Ends the recursion: surfaceOf() asks for just this size, so the call below comes back here
    // at most once.
    if (width == bitmap.width && height == bitmap.height) {
        return remember(image, width, height, surfaceFromBitmap(bitmap));
    }
    // Stays valid through the store below, as the caller's image is alive and map entries do not
    // move.
    cairo_surface_t* original = surfaceOf(image);
    SurfacePtr scaled(cairo_image_surface_create(cairo_image_surface_get_format(original), width, height));
    const ContextPtr cairo(cairo_create(scaled.get()));
    cairo_scale(cairo.get(), static_cast<double>(width) / bitmap.width, static_cast<double>(height) / bitmap.height);
    cairo_set_source_surface(cairo.get(), original, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_GOOD);
    // Without padding, the filter would mix transparent pixels from outside the image into its
    // edges.
    cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
    // Copies the filtered pixels, alpha included, instead of blending them over the new surface.
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo.get());
    return remember(image, width, height, std::move(scaled));
}

}  // namespace platform::render
