#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ImageIO/Bitmap.h"

namespace platform {

enum class ImageFormat { jpeg, png, webp };

// Decoding refuses images with more pixels than this, so a hostile header cannot make us allocate gigabytes.
inline constexpr std::int64_t maximumDecodedPixels = 100'000'000;

struct ImageInfo {
    ImageFormat format;
    int width;
    int height;
};

namespace ImageCodec {
// Reads the format and the size as stored from the header without decoding; none for data that is not a supported
// image.
std::optional<ImageInfo> inspect(std::span<const std::uint8_t> data);

// Decodes JPEG, PNG or WebP; none for truncated, malformed, unsupported or oversized data. Never throws. The picture
// comes out upright (a JPEG's EXIF orientation is applied, which may swap its sides) and in sRGB (an embedded colour
// profile is applied). The same holds for thumbnails.
std::optional<Bitmap> decode(std::span<const std::uint8_t> data);

// A thumbnail whose longer side is `maximumPixelSize`, the aspect ratio kept, as the platform's image source makes
// thumbnails: decodes at the smallest scale the codec offers whose longer side is still at least that size (JPEG
// decodes at 1/2, 1/4 and 1/8, WebP straight at the thumbnail's size), then resizes with a high-quality filter. An
// image that is no larger is decoded at its own size. None when `maximumPixelSize` is not positive.
std::optional<Bitmap> decodeDownsampled(std::span<const std::uint8_t> data, int maximumPixelSize);

// quality from 0 (smallest) to 1 (best), as the platform's JPEG representation takes it; libjpeg's 0-100 scale is
// that times 100. The alpha channel is dropped. Both encoders give no bytes for a bitmap they cannot encode (empty,
// pixels that do not match its size, sides beyond the format's limits).
std::vector<std::uint8_t> encodeJPEG(const Bitmap& bitmap, double quality);
std::vector<std::uint8_t> encodePNG(const Bitmap& bitmap);

// The JPEG `data` encoded again at `quality` (as encodeJPEG takes it) without decoding it whole: exactly what
// encodeJPEG(decode(data)) gives, in a few rows of memory. None for data that is no JPEG, cannot be read, or whose
// rows need turning or colour conversion after decoding; decode and encode it then.
std::optional<std::vector<std::uint8_t>> transcodeJPEG(std::span<const std::uint8_t> data, double quality);

// High-quality (Lanczos) resize to exactly width x height; an empty bitmap for a size that is not positive or over
// maximumDecodedPixels, or for a bitmap whose pixels do not match its size.
Bitmap resize(const Bitmap& bitmap, int width, int height);
}  // namespace ImageCodec

}  // namespace platform
