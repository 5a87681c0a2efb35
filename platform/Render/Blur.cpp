#include "Render/Blur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform::render {

namespace {
// The radii of three boxes whose succession approximates a Gaussian of `sigma` (Wells, 1986).
std::array<int, 3> boxRadii(double sigma) {
    const double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    const double m = (12 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9) / (-4.0 * lower - 4);
    const int smaller = static_cast<int>(std::lround(m));
    std::array<int, 3> radii{};
    for (int box = 0; box < 3; ++box) radii[static_cast<std::size_t>(box)] = ((box < smaller ? lower : upper) - 1) / 2;
    return radii;
}

// One box pass of `radius` over `count` samples of `Channels` bytes, `step` bytes apart, through `line` (the samples
// with the edge ones repeated `radius` times on either side).
template <int Channels>
void boxPass(std::uint8_t* data, int count, std::ptrdiff_t step, int radius, std::vector<std::uint8_t>& line) {
    if (radius <= 0 || count <= 1) return;
    const std::size_t padded = static_cast<std::size_t>(count + 2 * radius);
    line.resize(padded * Channels);
    std::uint8_t* samples = line.data();
    for (int index = 0; index < radius; ++index) {
        std::copy_n(data, Channels, samples + index * Channels);
        std::copy_n(data + (count - 1) * step, Channels, samples + (radius + count + index) * Channels);
    }
    for (int index = 0; index < count; ++index) {
        std::copy_n(data + index * step, Channels, samples + (radius + index) * Channels);
    }
    const int width = 2 * radius + 1;
    // The rounded mean of each window, dividing by multiplying with the reciprocal: exact for sums below 2^20 (255
    // times a window of up to 4000 samples), where a division per channel and sample would cost most of the blur.
    constexpr int reciprocalBits = 40;
    const std::uint64_t reciprocal = ((std::uint64_t{1} << reciprocalBits) + width - 1) / width;
    const auto mean = [&](std::uint32_t sum) {
        return static_cast<std::uint8_t>((std::uint64_t{sum + width / 2} * reciprocal) >> reciprocalBits);
    };
    std::array<std::uint32_t, Channels> sums{};
    for (int index = 0; index < width; ++index) {
        for (int channel = 0; channel < Channels; ++channel) sums[channel] += samples[index * Channels + channel];
    }
    for (int index = 0; index < count; ++index) {
        std::uint8_t* out = data + index * step;
        const std::uint8_t* leaving = samples + index * Channels;
        const std::uint8_t* entering = samples + (index + width) * Channels;
        for (int channel = 0; channel < Channels; ++channel) {
            out[channel] = mean(sums[channel]);
            if (index + 1 < count) sums[channel] += entering[channel] - leaving[channel];
        }
    }
}

template <int Channels>
void blur(std::uint8_t* data, int width, int height, int stride, double sigma) {
    std::vector<std::uint8_t> line;
    for (const int radius : boxRadii(sigma)) {
        for (int row = 0; row < height; ++row) boxPass<Channels>(data + row * stride, width, Channels, radius, line);
        for (int column = 0; column < width; ++column) {
            boxPass<Channels>(data + column * Channels, height, stride, radius, line);
        }
    }
}
}  // namespace

void blurSurface(cairo_surface_t* surface, double sigma) {
    if (sigma < 0.5) return;
    cairo_surface_flush(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    if (!data) return;
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8) {
        blur<1>(data, width, height, stride, sigma);
    } else {
        blur<4>(data, width, height, stride, sigma);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace platform::render
