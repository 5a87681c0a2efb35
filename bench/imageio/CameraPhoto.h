#pragma once

#include "ImageIO/Bitmap.h"

namespace imagebench {

// A stand-in for a camera photo: a sky-to-ground gradient, hard-edged shapes, fine texture of varying frequency and
// sensor noise, so that JPEG has the kind of detail a real photo gives it. The same seed gives the same picture.
platform::Bitmap cameraPhoto(int width, int height, unsigned seed);

}  // namespace imagebench
