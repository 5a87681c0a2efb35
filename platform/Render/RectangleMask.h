#pragma once

#include <optional>

#include "QuartzCore/CGGeometry.h"

class CALayer;

namespace platform::render {

// The rectangle, in the layer's own drawing space, that its mask keeps whole and beyond which it keeps nothing: a
// shape mask that only fills an axis-aligned rectangle, opaque. Such a mask cuts like a clip, so it is drawn as one
// (no group, no mask pass) and a frame where it moves redraws only the strip it uncovered or covered. None when the
// layer has no such mask, or casts a shadow (which its mask does not cut).
std::optional<CGRect> rectangleKeptByMask(const CALayer& layer, double now);

}  // namespace platform::render
