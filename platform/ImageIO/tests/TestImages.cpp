/*
 * Makes the bitmaps and WebP files that the codec tests use as input, and measures the results.
 * Bitmaps are RGBA with four bytes a pixel and rows packed without padding, and the pixel offsets
 * and the WebP stride here rely on that layout. Nothing checks its arguments: coordinates must lie
 * inside the bitmap.
 */
#include "TestImages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include <webp/encode.h>

namespace testimages {

platform::Bitmap photo(int width, int height, unsigned seed) {
    platform::Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4)};
    // The engine's sequence is fixed by the C++ standard but the distribution's mapping is not, so
    // the same seed may give other pixels with another standard library; compare with results
    // computed in the same run, not with stored bytes.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-6, 6);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width;
            const double v = double(y) / height;
            const double base[3] = {40 + 180 * u, 60 + 150 * v, 120 + 80 * std::sin(6 * u + 4 * v)};
            std::uint8_t* p = &bitmap.rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
            // The gradients stay within 40 to 220 and the noise adds at most 6 either way, so the
            // clamp takes effect only if those numbers are changed.
            for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(std::clamp(int(base[c]) + noise(random), 0, 255));
            p[3] = 255;
        }
    }
    return bitmap;
}

platform::Bitmap solid(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                       std::uint8_t alpha) {
    platform::Bitmap bitmap{width, height, {}};
    for (int i = 0; i < width * height; ++i) bitmap.rgba.insert(bitmap.rgba.end(), {red, green, blue, alpha});
    return bitmap;
}

std::vector<int> pixel(const platform::Bitmap& bitmap, int x, int y) {
    const std::uint8_t* p = &bitmap.rgba[(std::size_t(y) * std::size_t(bitmap.width) + std::size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

double meanDifference(const platform::Bitmap& a, const platform::Bitmap& b) {
    double sum = 0;
    // Walks the samples of `a` and reads `b` at the same index, so `b` must have at least as many;
    // `a` must not be empty, since the sum is divided by its sample count.
    for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return sum / double(a.rgba.size());
}

std::vector<std::uint8_t> encodeWebP(const platform::Bitmap& bitmap, WebPKind kind) {
    std::uint8_t* output = nullptr;
    const std::size_t size =
        kind == WebPKind::lossless
            ? WebPEncodeLosslessRGBA(bitmap.rgba.data(), bitmap.width, bitmap.height, bitmap.width * 4, &output)
            : WebPEncodeRGBA(bitmap.rgba.data(), bitmap.width, bitmap.height, bitmap.width * 4, 90, &output);
    // The output buffer belongs to libwebp, so it is copied and then released with `WebPFree`. A
    // failed encoding returns size 0 and so gives an empty file.
    std::vector<std::uint8_t> file(output, output + size);
    WebPFree(output);
    return file;
}

}  // namespace testimages
