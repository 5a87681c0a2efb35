#pragma once

#include <cstdint>
#include <vector>

#include "ImageIO/Bitmap.h"

namespace testimages {

// A picture with photographic detail: colour gradients with some noise, the same for the same seed.
platform::Bitmap photo(int width, int height, unsigned seed = 1);
platform::Bitmap solid(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                       std::uint8_t alpha = 255);

// The RGBA of the pixel at (x, y).
std::vector<int> pixel(const platform::Bitmap& bitmap, int x, int y);
// Mean absolute difference per sample of two bitmaps of one size.
double meanDifference(const platform::Bitmap& a, const platform::Bitmap& b);

enum class WebPKind { lossy, lossless };
// Our codec only decodes WebP; tests make their files with libwebp's encoder.
std::vector<std::uint8_t> encodeWebP(const platform::Bitmap& bitmap, WebPKind kind);

}  // namespace testimages
