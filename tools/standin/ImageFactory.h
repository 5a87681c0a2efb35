#pragma once

#include "standin/ImageFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace standin {

// Draws a picture of the given size whose colours and shapes follow from the seed, so that two seeds look different.
ImageFile drawPicture(std::string_view seed, int width, int height, ImageFormat format);

// The enhance result of an uploaded JPEG or PNG: twice as large, at most `longestSide` pixels on its longer side
// (never smaller than the upload), as JPEG. Absent when the bytes are no image.
std::optional<ImageFile> enlargePicture(std::string_view bytes, int longestSide);

bool looksLikeImage(std::string_view bytes);

}  // namespace standin
