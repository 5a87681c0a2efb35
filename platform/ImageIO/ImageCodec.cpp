/*
 * Recognises an image by its leading bytes and hands the work to the JPEG, PNG or WebP codec that
 * matches. Decoding then turns the pixels upright as the last step, after a thumbnail has been
 * resized to its exact target. Thumbnails start from inspect, since the target size follows from
 * the stored size. Decoders and encoders run inside a wrapper that turns a failed allocation into
 * an empty result.
 */
#include "ImageIO/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string_view>
#include <utility>

#include "ImageIO/JPEGCodec.h"
#include "ImageIO/Orientation.h"
#include "ImageIO/PNGCodec.h"
#include "ImageIO/PixelSize.h"
#include "ImageIO/WebPCodec.h"

using namespace platform::detail;

namespace {

// The length is checked first, so data shorter than the magic gives false instead of being read
// past its end. The cast matters where char is signed: '\xFF' would be -1 there and never equal
// the byte 255.
bool startsWith(std::span<const std::uint8_t> data, std::size_t offset, std::string_view magic) {
    return data.size() >= offset + magic.size() &&
           std::equal(magic.begin(), magic.end(), data.begin() + std::ptrdiff_t(offset),
                      [](char expected, std::uint8_t byte) { return std::uint8_t(expected) == byte; });
}

std::optional<platform::ImageFormat> sniffFormat(std::span<const std::uint8_t> data) {
    if (startsWith(data, 0, "\xFF\xD8\xFF")) return platform::ImageFormat::jpeg;
    if (startsWith(data, 0, "\x89PNG\r\n\x1A\n")) return platform::ImageFormat::png;
    // RIFF is a container that other media use too, so the type at offset 8 decides; bytes 4 to 7
    // hold a length that differs per file and are skipped.
    if (startsWith(data, 0, "RIFF") && startsWith(data, 8, "WEBP")) return platform::ImageFormat::webp;
    return std::nullopt;
}

std::optional<PixelSize> readSize(platform::ImageFormat format, std::span<const std::uint8_t> data) {
    switch (format) {
        case platform::ImageFormat::jpeg:
            return readJPEGSize(data);
        case platform::ImageFormat::png:
            return readPNGSize(data);
        case platform::ImageFormat::webp:
            return readWebPSize(data);
    }
    // Reached only for a value outside the enumeration, as each format returns above.
    return std::nullopt;
}

std::optional<platform::Bitmap> decodeWholly(platform::ImageFormat format, std::span<const std::uint8_t> data) {
    switch (format) {
        case platform::ImageFormat::jpeg:
            return decodeJPEG(data);
        case platform::ImageFormat::png:
            return decodePNG(data);
        case platform::ImageFormat::webp:
            return decodeWebP(data);
    }
    return std::nullopt;
}

// Decodes at the smallest scale the codec offers that still covers `target`: JPEG at 1/2, 1/4 or 1/8, WebP
// straight at the target size, PNG only whole.
std::optional<platform::Bitmap> decodeCovering(const platform::ImageInfo& info, PixelSize target,
                                               std::span<const std::uint8_t> data) {
    const PixelSize full{info.width, info.height};
    switch (info.format) {
        case platform::ImageFormat::jpeg:
            return decodeJPEG(data, jpegScaleDenominator(full, std::max(target.width, target.height)));
        case platform::ImageFormat::png:
            return decodePNG(data);
        case platform::ImageFormat::webp:
            // With no target the WebP decoder gives the stored size, so an image that needs no
            // shrinking is not scaled.
            return decodeWebP(data, target == full ? std::nullopt : std::optional(target));
    }
    return std::nullopt;
}

// Only JPEG carries the orientation of a camera photo.
Orientation orientation(platform::ImageFormat format, std::span<const std::uint8_t> data) {
    return format == platform::ImageFormat::jpeg ? readJPEGOrientation(data) : Orientation::up;
}

// The platform's 0-1 JPEG quality on libjpeg's 0-100 scale; NaN counts as the lowest quality.
int libjpegQuality(double quality) { return quality > 0 ? int(std::lround(std::min(quality, 1.0) * 100)) : 0; }

// The codecs decode straight into a buffer of the announced size, which is capped; this still may not fit.
template <class Result, class Work>
Result orEmptyWhenOutOfMemory(Work&& work) {
    // Only std::bad_alloc is caught; an empty Result is no value for an optional and no bytes for
    // a vector.
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return Result{};
    }
}

}  // namespace

// The size is the stored one, before any turning: a 4000x3000 JPEG whose orientation is a quarter
// turn is reported as 4000x3000, though decode returns it as 3000x4000.
std::optional<platform::ImageInfo> platform::ImageCodec::inspect(std::span<const std::uint8_t> data) {
    const auto format = sniffFormat(data);
    if (!format) return std::nullopt;
    const auto size = readSize(*format, data);
    if (!size) return std::nullopt;
    return platform::ImageInfo{*format, size->width, size->height};
}

std::optional<platform::Bitmap> platform::ImageCodec::decode(std::span<const std::uint8_t> data) {
    const auto format = sniffFormat(data);
    if (!format) return std::nullopt;
    return orEmptyWhenOutOfMemory<std::optional<platform::Bitmap>>([&]() -> std::optional<platform::Bitmap> {
        auto decoded = decodeWholly(*format, data);
        if (!decoded) return std::nullopt;
        // The bitmap carries no orientation, so it is read from the compressed data again.
        return upright(std::move(*decoded), orientation(*format, data));
    });
}

std::optional<platform::Bitmap> platform::ImageCodec::decodeDownsampled(std::span<const std::uint8_t> data,
                                                                        int maximumPixelSize) {
    const auto info = inspect(data);
    if (!info) return std::nullopt;
    const auto target = thumbnailSize({info->width, info->height}, maximumPixelSize);
    if (!target) return std::nullopt;
    return orEmptyWhenOutOfMemory<std::optional<platform::Bitmap>>([&]() -> std::optional<platform::Bitmap> {
        auto thumbnail = decodeCovering(*info, *target, data);
        if (!thumbnail) return std::nullopt;
        // A 4000x3000 JPEG with a maximum of 500 decodes at 1/8 to 500x375 and is done; with 600
        // it decodes at 1/4 to 1000x750 and is resized to 600x450.
        if (PixelSize{thumbnail->width, thumbnail->height} != *target) {
            thumbnail = resize(*thumbnail, target->width, target->height);
            if (thumbnail->empty()) return std::nullopt;
        }
        // Turning comes last because the target was worked out from the stored sides; swapping
        // them leaves the longer side at the same length.
        return upright(std::move(*thumbnail), orientation(info->format, data));
    });
}

std::vector<std::uint8_t> platform::ImageCodec::encodeJPEG(const platform::Bitmap& bitmap, double quality) {
    // The call must stay qualified: a plain encodeJPEG would find this very function first, accept
    // the int as a double and recurse.
    return orEmptyWhenOutOfMemory<std::vector<std::uint8_t>>(
        [&] { return platform::detail::encodeJPEG(bitmap, libjpegQuality(quality)); });
}

std::optional<std::vector<std::uint8_t>> platform::ImageCodec::transcodeJPEG(std::span<const std::uint8_t> data,
                                                                            double quality) {
    // Data of no known format gives an empty optional, which also compares unequal to jpeg.
    if (sniffFormat(data) != platform::ImageFormat::jpeg) return std::nullopt;
    return orEmptyWhenOutOfMemory<std::optional<std::vector<std::uint8_t>>>(
        [&] { return platform::detail::transcodeJPEG(data, libjpegQuality(quality)); });
}

std::vector<std::uint8_t> platform::ImageCodec::encodePNG(const platform::Bitmap& bitmap) {
    return orEmptyWhenOutOfMemory<std::vector<std::uint8_t>>([&] { return platform::detail::encodePNG(bitmap); });
}
