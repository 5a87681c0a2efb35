/*
 * Paints a synthetic RGBA picture from a seed, pixel by pixel. One generator supplies first the
 * twelve boxes and then the noise, one draw per pixel, so the order of draws is part of the
 * picture: adding or moving one changes everything after it. The ground texture is the product of
 * a column table and a row table, which keeps sines out of the pixel loop.
 */
#include "CameraPhoto.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace imagebench {
namespace {

struct XorShift {
    std::uint32_t state;
    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

struct Box {
    int left, top, right, bottom;
    std::uint8_t color[3];
};

}  // namespace

platform::Bitmap cameraPhoto(int width, int height, unsigned seed) {
    platform::Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4)};
    // The + 1 gives seed 0 a nonzero state; xorshift started at zero would return zero forever.
    XorShift random{seed * 2654435761u + 1};
    std::vector<float> columnTexture(static_cast<std::size_t>(width));
    std::vector<float> rowTexture(static_cast<std::size_t>(height));
    for (int x = 0; x < width; ++x) {
        // The step per pixel grows from about 0.02 radians at the left edge to 0.62 at the right,
        // so detail gets finer across the picture.
        columnTexture[std::size_t(x)] = float(std::sin(x * (0.02 + 0.3 * x / width) + seed));
    }
    for (int y = 0; y < height; ++y) rowTexture[std::size_t(y)] = float(std::sin(y * 0.11 + 2.0 * seed));
    std::vector<Box> boxes;
    for (int i = 0; i < 12; ++i) {
        // The remainders here and below need a width of at least 8 and a height of at least 2, or
        // a divisor is zero.
        const int left = int(random.next() % unsigned(width));
        const int top = height / 3 + int(random.next() % unsigned(height / 2));
        boxes.push_back({left, top, left + width / 20 + int(random.next() % unsigned(width / 8)), height,
                         {std::uint8_t(random.next()), std::uint8_t(random.next()), std::uint8_t(random.next())}});
    }
    const int horizon = height * 2 / 5;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &bitmap.rgba[std::size_t(y) * std::size_t(width) * 4];
        for (int x = 0; x < width; ++x) {
            int rgb[3];
            if (y < horizon) {  // sky
                const int t = 255 * y / horizon;
                rgb[0] = 90 + t / 3;
                rgb[1] = 140 + t / 4;
                rgb[2] = 230 - t / 6;
            } else {  // textured ground
                const float texture = 30 * columnTexture[std::size_t(x)] * rowTexture[std::size_t(y)];
                rgb[0] = 70 + int(texture) + 40 * x / width;
                rgb[1] = 110 + int(texture * 1.3f);
                rgb[2] = 50 + int(texture * 0.5f);
            }
            for (const Box& box : boxes) {
                if (x >= box.left && x < box.right && y >= box.top) {
                    for (int c = 0; c < 3; ++c) rgb[c] = (rgb[c] + 3 * box.color[c]) / 4;
                }
            }
            const std::uint32_t noise = random.next();
            std::uint8_t* pixel = row + std::size_t(x) * 4;
            for (int c = 0; c < 3; ++c) {
                // Each channel gets noise from -8 to 8, and clamping comes before the cast because
                // 260 would otherwise wrap to 4.
                pixel[c] = std::uint8_t(std::clamp(rgb[c] + int((noise >> (8 * c)) % 17) - 8, 0, 255));
            }
            pixel[3] = 255;
        }
    }
    return bitmap;
}

}  // namespace imagebench
