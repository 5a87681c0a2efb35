#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "Render/Cairo.h"
#include "Render/KeyHasher.h"

namespace platform::render {

// Blurred shadow masks of shapes, kept by a key that names the shape, its placement within a pixel and the blur:
// tiles of one size share one mask, and a frame that moves nothing blurs nothing.
class ShadowMasks {
public:
    struct Mask {
        SharedSurface surface;
        // Where the mask's top-left pixel lies relative to the shape's device box.
        int x = 0;
        int y = 0;
    };
    const Mask& mask(std::size_t key, const std::function<Mask()>& make);

private:
    static constexpr std::size_t capacity = 512;
    std::unordered_map<std::size_t, Mask> masks_;
};

}  // namespace platform::render
