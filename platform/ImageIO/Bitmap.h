#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Decoded pixels: 8-bit RGBA, rows top to bottom, no padding between rows.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width == 0 || height == 0; }
    std::size_t byteCount() const { return rgba.size(); }
};

}  // namespace platform
