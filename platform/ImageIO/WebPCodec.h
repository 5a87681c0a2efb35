#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ImageIO/Bitmap.h"
#include "ImageIO/PixelSize.h"

namespace platform::detail {

// The size a still WebP announces; none for data that is not one (animated WebP included).
std::optional<PixelSize> readWebPSize(std::span<const std::uint8_t> data);

// Decodes into RGBA, scaled straight to `scaledTo` while decoding when it is given (libwebp averages the pixels
// that fall into each output pixel); damaged, cut or oversized data gives none.
std::optional<Bitmap> decodeWebP(std::span<const std::uint8_t> data, std::optional<PixelSize> scaledTo = std::nullopt);

}  // namespace platform::detail
