/*
 * Turns a picture upright by walking the output: for each shown pixel the lambda names the stored
 * pixel it comes from, and its four bytes are copied, so every output pixel is written exactly
 * once.
 */
#include "ImageIO/Orientation.h"

#include <algorithm>

namespace platform::detail {

Bitmap upright(Bitmap stored, Orientation orientation) {
    if (orientation == Orientation::up) return stored;
    const int width = stored.width;
    const int height = stored.height;
    // Relies on the enum's EXIF numbering: the values from 5 to 8 are the ones that exchange width
    // and height.
    const bool swapsSides = orientation >= Orientation::leftMirrored;
    Bitmap shown{swapsSides ? height : width, swapsSides ? width : height,
                 std::vector<std::uint8_t>(stored.rgba.size())};
    // The stored pixel that is shown at (x, y).
    const auto source = [&](int x, int y) -> std::pair<int, int> {
        switch (orientation) {
        case Orientation::up: return {x, y};
        case Orientation::upMirrored: return {width - 1 - x, y};
        case Orientation::down: return {width - 1 - x, height - 1 - y};
        case Orientation::downMirrored: return {x, height - 1 - y};
        case Orientation::leftMirrored: return {y, x};
        // A stored 3x2 picture is shown 2 wide and 3 high: shown (0, 0) takes stored (0, 1), and
        // shown (1, 0) takes stored (0, 0), so the top left corner moves to the top right.
        case Orientation::right: return {y, height - 1 - x};
        case Orientation::rightMirrored: return {width - 1 - y, height - 1 - x};
        case Orientation::left: return {width - 1 - y, x};
        }
        return {x, y};
    };
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const auto [storedX, storedY] = source(x, y);
            const auto from = stored.rgba.begin() + (std::ptrdiff_t(storedY) * width + storedX) * 4;
            std::copy_n(from, 4, shown.rgba.begin() + (std::ptrdiff_t(y) * shown.width + x) * 4);
        }
    }
    return shown;
}

}  // namespace platform::detail
