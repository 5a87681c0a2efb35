#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ImageIO/Bitmap.h"
#include "ImageIO/PixelSize.h"

namespace platform::detail {

// The size a PNG header announces; none when the data is not a PNG that libpng can read.
std::optional<PixelSize> readPNGSize(std::span<const std::uint8_t> data);

// Decodes any PNG (grayscale, palette, 1- to 16-bit, with or without alpha or a transparent colour, interlaced or
// not) into 8-bit RGBA in sRGB (an embedded RGB colour profile is applied); damaged, cut or oversized data gives none.
std::optional<Bitmap> decodePNG(std::span<const std::uint8_t> data);

// 8-bit RGBA PNG; empty when the bitmap cannot be encoded.
std::vector<std::uint8_t> encodePNG(const Bitmap& bitmap);

}  // namespace platform::detail
