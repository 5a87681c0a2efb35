/*
 * Reads still WebP pictures with libwebp. Both entry points go through readFeatures, which parses
 * the header alone, so sizes are known and checked before pixels are allocated.
 */
#include "ImageIO/WebPCodec.h"

#include <webp/decode.h>

namespace platform::detail {
namespace {

std::optional<WebPBitstreamFeatures> readFeatures(std::span<const std::uint8_t> data) {
    WebPBitstreamFeatures features{};
    if (WebPGetFeatures(data.data(), data.size(), &features) != VP8_STATUS_OK) return std::nullopt;
    if (features.has_animation != 0) return std::nullopt;
    return features;
}

}  // namespace

std::optional<PixelSize> readWebPSize(std::span<const std::uint8_t> data) {
    const auto features = readFeatures(data);
    if (!features) return std::nullopt;
    return PixelSize{features->width, features->height};
}

std::optional<Bitmap> decodeWebP(std::span<const std::uint8_t> data, std::optional<PixelSize> scaledTo) {
    WebPDecoderConfig config;
    // Zero means that the libwebp loaded does not match the headers' ABI version.
    if (WebPInitDecoderConfig(&config) == 0) return std::nullopt;
    const auto features = readFeatures(data);
    if (!features || !isDecodableSize({features->width, features->height})) return std::nullopt;
    // The target size needs its own check: a small picture may be asked for at a huge size.
    if (scaledTo && !isDecodableSize(*scaledTo)) return std::nullopt;

    const PixelSize size = scaledTo.value_or(PixelSize{features->width, features->height});
    Bitmap bitmap;
    bitmap.width = size.width;
    bitmap.height = size.height;
    bitmap.rgba.resize(std::size_t(size.width) * std::size_t(size.height) * 4);
    if (scaledTo) {
        config.options.use_scaling = 1;
        config.options.scaled_width = size.width;
        config.options.scaled_height = size.height;
    }
    config.output.colorspace = MODE_RGBA;
    // Makes libwebp write straight into the bitmap's buffer, with no copy afterwards. The buffer
    // must therefore have its final size already and not be resized until decoding ends.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = bitmap.rgba.data();
    config.output.u.RGBA.stride = size.width * 4;
    config.output.u.RGBA.size = bitmap.rgba.size();
    const VP8StatusCode status = WebPDecode(data.data(), data.size(), &config);
    // Runs before the status is examined, so failures release libwebp's memory too; external pixel
    // memory is left alone and stays with the bitmap.
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) return std::nullopt;
    return bitmap;
}

}  // namespace platform::detail
