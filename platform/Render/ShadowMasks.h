#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "Render/Cairo.h"
#include "Render/KeyHasher.h"

namespace platform::render {

// Blurred shadows of shapes in their colour, kept by a key that names the shape, its placement within a pixel, the
// blur and the colour: tiles of one size share one shadow, and a frame that moves nothing blurs nothing.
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
