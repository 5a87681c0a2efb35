#pragma once

#include <cstdint>
#include <span>

#include "ImageIO/Bitmap.h"

namespace platform::detail {

// Turns the colours of a picture decoded from samples in the embedded ICC profile `profile` into sRGB, the colour
// space every bitmap is in, so that wide-gamut photos (Display P3, Adobe RGB) keep their colours; alpha is kept.
// Colours outside sRGB are clipped. Profiles that are not RGB (grey, CMYK) or cannot be read leave the picture as
// it is.
void convertToSRGB(Bitmap& bitmap, std::span<const std::uint8_t> profile);

}  // namespace platform::detail
