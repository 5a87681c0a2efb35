#pragma once

#include <cstdint>
#include <span>

#include "ImageIO/Orientation.h"

namespace platform::detail {

// The orientation an EXIF block ("Exif\0\0" and its TIFF structure, as a JPEG's APP1 segment holds it) gives the
// picture; `up` when it gives none or cannot be read.
Orientation orientationInExif(std::span<const std::uint8_t> exif);

}  // namespace platform::detail
