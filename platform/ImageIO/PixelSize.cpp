/*
 * Holds the size arithmetic that codecs and scaling share: limits checked before memory is
 * allocated, and the sizes to shrink to.
 */
#include "ImageIO/PixelSize.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ImageIO/ImageCodec.h"

namespace platform::detail {

bool isDecodableSize(PixelSize size) {
    // The signs are tested first, as two negative sides would give a positive product. The product
    // is 64-bit because 65536 x 65536 does not fit in an int.
    return size.width > 0 && size.height > 0 &&
           std::int64_t{size.width} * std::int64_t{size.height} <= maximumDecodedPixels;
}

bool hasConsistentPixels(const Bitmap& bitmap) {
    return isDecodableSize({bitmap.width, bitmap.height}) &&
           bitmap.rgba.size() == std::size_t(bitmap.width) * std::size_t(bitmap.height) * 4;
}

std::optional<PixelSize> thumbnailSize(PixelSize image, int maximumPixelSize) {
    if (maximumPixelSize <= 0 || image.width <= 0 || image.height <= 0) return std::nullopt;
    const int longer = std::max(image.width, image.height);
    if (longer <= maximumPixelSize) return image;
    const auto scaled = [&](int side) {
        // 4000x3000 at 200 gives 200x150; 10000x10 at 100 rounds the short side to 0, which is
        // raised to 1.
        return std::max(1, int(std::lround(double(side) * maximumPixelSize / longer)));
    };
    return PixelSize{scaled(image.width), scaled(image.height)};
}

int jpegScaleDenominator(PixelSize image, int maximumPixelSize) {
    const int longer = std::max(image.width, image.height);
    // Tries the strongest reduction first: 4000 at 600 gives 500 for 8, too small, then 1000 for
    // 4, which is returned.
    for (const int denominator : {8, 4, 2}) {
        // libjpeg rounds scaled sizes up.
        if ((longer + denominator - 1) / denominator >= maximumPixelSize) return denominator;
    }
    return 1;
}

}  // namespace platform::detail
