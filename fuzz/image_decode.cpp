// Image files as the photo library, the picker and the server hand them over: JPEG, PNG or WebP, whole or
// downsampled to a thumbnail. Anything is refused or decodes to a bitmap whose pixels match its size, within the
// pixel cap and, for a thumbnail, within the size asked for. The input's first two bytes are the thumbnail's longest
// side (1 to 1024), the rest the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "ImageIO/ImageCodec.h"

namespace {

void check(const std::optional<platform::Bitmap>& bitmap, int longestSide) {
    if (!bitmap) return;
    const auto pixels = static_cast<std::int64_t>(bitmap->width) * bitmap->height;
    if (bitmap->width <= 0 || bitmap->height <= 0 || pixels > platform::maximumDecodedPixels ||
        bitmap->rgba.size() != static_cast<std::size_t>(pixels) * 4 ||
        std::max(bitmap->width, bitmap->height) > longestSide) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int thumbnailSide = 1 + (data[0] << 8 | data[1]) % 1024;
    const std::span<const std::uint8_t> file(data + 2, size - 2);

    platform::ImageCodec::inspect(file);
    check(platform::ImageCodec::decode(file), INT32_MAX);
    check(platform::ImageCodec::decodeDownsampled(file, thumbnailSide), thumbnailSide);
    platform::ImageCodec::transcodeJPEG(file, 0.8);
    return 0;
}
