#pragma once

#include <memory>

#include "BenchSupport.h"
#include "UIKit/UIImage.h"

namespace bench {

// The floor of any frame of a screen `width` x `height` pixels: the median time of one Cairo paint of a screen-size
// image (translucent, so that it blends) onto the screen's pixels.
Milliseconds screenPaintFloor(int width, int height, int runs);

// A photo-like image `width` x `height` pixels: smooth colour fields with fine grain, different for each seed.
std::shared_ptr<UIImage> photoLikeImage(int width, int height, int seed);

}  // namespace bench
