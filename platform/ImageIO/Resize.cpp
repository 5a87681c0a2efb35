#include <algorithm>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "ImageIO/ImageCodec.h"
#include "ImageIO/PixelSize.h"
#include "ImageIO/SwscaleLibrary.h"

namespace platform {

using platform::detail::hasConsistentPixels;
using platform::detail::isDecodableSize;
using platform::detail::Swscale;

namespace {

// Lanczos-3 on the RGBA samples themselves: the full-chroma and accurate-rounding flags keep swscale from taking its
// faster path through subsampled YUV, which smears colour edges.
constexpr int scaleFlags = SWS_LANCZOS | SWS_FULL_CHR_H_INP | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND;

bool isOpaque(const Bitmap& bitmap) {
    for (std::size_t i = 3; i < bitmap.rgba.size(); i += 4) {
        if (bitmap.rgba[i] != 255) return false;
    }
    return true;
}

// Filtering straight (unpremultiplied) colour would let the invisible colour of transparent pixels bleed into their
// visible neighbours, so pictures with transparency are filtered premultiplied.
void premultiply(std::span<std::uint8_t> pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) pixels[i + c] = std::uint8_t((pixels[i + c] * alpha + 127) / 255);
    }
}

void unpremultiply(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        const unsigned alpha = bitmap.rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            const unsigned value = alpha == 0 ? 0 : (bitmap.rgba[i + c] * 255u + alpha / 2) / alpha;
            bitmap.rgba[i + c] = std::uint8_t(std::min(value, 255u));
        }
    }
}

// The source pixels as libswscale wants them, a band of rows at a time: its vector code loads whole registers,
// reading up to 16 bytes past the last pixel of a row, and is fastest on aligned rows, so each row starts on a 64-byte
// boundary (the widest registers) and spare bytes follow the last one. A tightly packed narrow picture would be read
// past its end. Bands keep this copy small whatever the picture's size; libswscale keeps the rows its filter still
// needs from earlier bands.
class ScalerBand {
public:
    static constexpr int rowCount = 16;

    explicit ScalerBand(int width)
        : rowBytes_(std::size_t(width) * 4),
          stride_((rowBytes_ + alignment - 1) / alignment * alignment),
          storage_(stride_ * rowCount + spare + alignment - 1) {
        void* start = storage_.data();
        std::size_t space = storage_.size();
        rows_ = static_cast<std::uint8_t*>(std::align(alignment, stride_ * rowCount + spare, start, space));
    }

    // Copies `count` rows of `bitmap` from row `first` on.
    void fill(const Bitmap& bitmap, int first, int count, bool premultiplied) {
        for (std::size_t y = 0; y < std::size_t(count); ++y) {
            const std::span<std::uint8_t> row(rows_ + y * stride_, rowBytes_);
            std::copy_n(bitmap.rgba.begin() + std::ptrdiff_t((std::size_t(first) + y) * rowBytes_), rowBytes_,
                        row.begin());
            if (premultiplied) premultiply(row);
        }
    }

    const std::uint8_t* rows() const { return rows_; }
    int stride() const { return int(stride_); }

private:
    static constexpr std::size_t alignment = 64;
    static constexpr std::size_t spare = 64;

    std::size_t rowBytes_;
    std::size_t stride_;
    std::vector<std::uint8_t> storage_;
    std::uint8_t* rows_ = nullptr;
};

bool scale(const Bitmap& source, bool premultiplied, Bitmap& target) {
    const auto loaded = loadOnce<Swscale>();
    if (!std::holds_alternative<const Swscale*>(loaded)) return false;
    const Swscale& swscale = *std::get<const Swscale*>(loaded);
    SwsContext* context = swscale.sws_getContext(source.width, source.height, AV_PIX_FMT_RGBA, target.width,
                                                 target.height, AV_PIX_FMT_RGBA, scaleFlags, nullptr, nullptr,
                                                 nullptr);
    if (context == nullptr) return false;
    ScalerBand band(source.width);
    // libswscale reads four planes and four strides, whatever the format.
    const std::uint8_t* const sourcePlanes[4] = {band.rows(), nullptr, nullptr, nullptr};
    const int sourceStrides[4] = {band.stride(), 0, 0, 0};
    std::uint8_t* const targetPlanes[4] = {target.rgba.data(), nullptr, nullptr, nullptr};
    const int targetStrides[4] = {target.width * 4, 0, 0, 0};
    int scaled = 0;
    for (int first = 0; first < source.height; first += ScalerBand::rowCount) {
        const int count = std::min(ScalerBand::rowCount, source.height - first);
        band.fill(source, first, count, premultiplied);
        scaled += swscale.sws_scale(context, sourcePlanes, sourceStrides, first, count, targetPlanes, targetStrides);
    }
    swscale.sws_freeContext(context);
    return scaled == target.height;
}

}  // namespace

Bitmap ImageCodec::resize(const Bitmap& bitmap, int width, int height) {
    if (!hasConsistentPixels(bitmap) || !isDecodableSize({width, height})) return {};
    try {
        if (width == bitmap.width && height == bitmap.height) return bitmap;
        Bitmap target;
        target.width = width;
        target.height = height;
        target.rgba.resize(std::size_t(width) * std::size_t(height) * 4);
        const bool premultiplied = !isOpaque(bitmap);
        if (!scale(bitmap, premultiplied, target)) return {};
        if (premultiplied) unpremultiply(target);
        return target;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace platform
