#include <algorithm>
#include <new>

extern "C" {
#include <libswscale/swscale.h>
}

#include "ImageIO/ImageCodec.h"
#include "ImageIO/PixelSize.h"

namespace platform {

using platform::detail::hasConsistentPixels;
using platform::detail::isDecodableSize;

namespace {

// Lanczos-3 on the RGBA samples themselves: the full-chroma and accurate-rounding flags keep swscale from taking its
// faster path through subsampled YUV, which smears colour edges.
constexpr int scaleFlags = SWS_LANCZOS | SWS_FULL_CHR_H_INP | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND;

bool isOpaque(const Bitmap& bitmap) {
    for (std::size_t i = 3; i < bitmap.rgba.size(); i += 4) {
        if (bitmap.rgba[i] != 255) return false;
    }
    return true;
}

// Filtering straight (unpremultiplied) colour would let the invisible colour of transparent pixels bleed into their
// visible neighbours, so pictures with transparency are filtered premultiplied.
void premultiply(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        const unsigned alpha = bitmap.rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) bitmap.rgba[i + c] = std::uint8_t((bitmap.rgba[i + c] * alpha + 127) / 255);
    }
}

void unpremultiply(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        const unsigned alpha = bitmap.rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            const unsigned value = alpha == 0 ? 0 : (bitmap.rgba[i + c] * 255u + alpha / 2) / alpha;
            bitmap.rgba[i + c] = std::uint8_t(std::min(value, 255u));
        }
    }
}

bool scale(const Bitmap& source, Bitmap& target) {
    SwsContext* context = sws_getContext(source.width, source.height, AV_PIX_FMT_RGBA, target.width, target.height,
                                         AV_PIX_FMT_RGBA, scaleFlags, nullptr, nullptr, nullptr);
    if (context == nullptr) return false;
    const std::uint8_t* sourcePlanes[] = {source.rgba.data()};
    const int sourceStrides[] = {source.width * 4};
    std::uint8_t* targetPlanes[] = {target.rgba.data()};
    const int targetStrides[] = {target.width * 4};
    const int rows = sws_scale(context, sourcePlanes, sourceStrides, 0, source.height, targetPlanes, targetStrides);
    sws_freeContext(context);
    return rows == target.height;
}

}  // namespace

Bitmap ImageCodec::resize(const Bitmap& bitmap, int width, int height) {
    if (!hasConsistentPixels(bitmap) || !isDecodableSize({width, height})) return {};
    try {
        if (width == bitmap.width && height == bitmap.height) return bitmap;
        Bitmap target;
        target.width = width;
        target.height = height;
        target.rgba.resize(std::size_t(width) * std::size_t(height) * 4);
        if (isOpaque(bitmap)) {
            if (!scale(bitmap, target)) return {};
            return target;
        }
        Bitmap premultiplied = bitmap;
        premultiply(premultiplied);
        if (!scale(premultiplied, target)) return {};
        unpremultiply(target);
        return target;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace platform
