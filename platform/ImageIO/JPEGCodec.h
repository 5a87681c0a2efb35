#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ImageIO/Bitmap.h"
#include "ImageIO/Orientation.h"
#include "ImageIO/PixelSize.h"

namespace platform::detail {

// The size a JPEG header announces; none when the data is not a JPEG that libjpeg can read.
std::optional<PixelSize> readJPEGSize(std::span<const std::uint8_t> data);

// Decodes at 1/scaleDenominator of the full size (1, 2, 4 or 8; sides rounded up) into RGBA, as stored (see
// readJPEGOrientation) and in sRGB (an embedded RGB colour profile is applied). Grayscale, RGB, YCbCr and CMYK/YCCK
// pictures are supported; damaged, cut or oversized data gives none.
std::optional<Bitmap> decodeJPEG(std::span<const std::uint8_t> data, int scaleDenominator = 1);

// The orientation the EXIF segment gives the picture; `up` when there is none.
Orientation readJPEGOrientation(std::span<const std::uint8_t> data);

// Baseline JPEG with 4:2:0 chroma at libjpeg's quality 0-100; the alpha channel is dropped. Empty when the bitmap
// cannot be encoded.
std::vector<std::uint8_t> encodeJPEG(const Bitmap& bitmap, int quality);

// Encodes the picture again at libjpeg's quality 0-100 row by row, as it is read, so that the whole picture is never
// held: the same bytes as encodeJPEG of its decoded bitmap. None when the rows as read are not the picture's final
// pixels (an EXIF orientation other than up, an embedded colour profile, CMYK) or when it cannot be read or written;
// the caller then decodes it whole.
std::optional<std::vector<std::uint8_t>> transcodeJPEG(std::span<const std::uint8_t> data, int quality);

}  // namespace platform::detail
