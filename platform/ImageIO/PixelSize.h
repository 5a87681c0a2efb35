#pragma once

#include <optional>

#include "ImageIO/Bitmap.h"

namespace platform::detail {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Whether an image of this size may be decoded: both sides positive and no more than maximumDecodedPixels in all.
bool isDecodableSize(PixelSize size);

// Whether the bitmap's pixel buffer matches its size, so that codecs may read it row by row.
bool hasConsistentPixels(const Bitmap& bitmap);

// The size of a thumbnail of `image` whose longer side is `maximumPixelSize`, the aspect ratio kept (the shorter side
// rounded, at least 1); the image's own size when it is no larger. None for a size that is not positive.
std::optional<PixelSize> thumbnailSize(PixelSize image, int maximumPixelSize);

// The largest JPEG scale denominator (8, 4, 2 or 1) at which `image` still decodes to a longer side of at least
// `maximumPixelSize`; JPEG can skip most of the inverse DCT work at 1/2, 1/4 and 1/8.
int jpegScaleDenominator(PixelSize image, int maximumPixelSize);

}  // namespace platform::detail
