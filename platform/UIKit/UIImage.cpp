/*
 * Creates images from encoded data or bundle files and encodes them back to JPEG or PNG. An image
 * holds either a decoded bitmap or a Deferred with the encoded bytes, which bitmap() decodes on
 * first use. Both encoders go through bitmap(), except when a JPEG can be transcoded straight from
 * its kept bytes.
 */
#include "UIKit/UIImage.h"

#include <mutex>

#include "Foundation/AtomicFile.h"
#include "Foundation/Bundle.h"
#include "ImageIO/ImageCodec.h"

std::shared_ptr<UIImage> UIImage::fromData(std::span<const std::uint8_t> data, CGFloat scale) {
    auto bitmap = platform::ImageCodec::decode(data);
    if (!bitmap) return nullptr;
    return make(std::move(*bitmap), scale);
}

namespace {
// The whole file, read in large blocks (the launch screen's picture is read before the launch's first request goes
// out); none when it cannot be read.
std::optional<std::string> readImageFile(const std::filesystem::path& path) {
    try {
        return platform::detail::readFile(path);
    } catch (const platform::detail::FileError&) {
        return std::nullopt;
    }
}
}  // namespace

// Encoded bytes with their inspected header. The bytes stay after decoding, so deferredJPEGData()
// can still hand them out.
struct UIImage::Deferred {
    std::vector<std::uint8_t> data;
    platform::ImageInfo header{};
    std::once_flag decoding;
    std::shared_ptr<const platform::Bitmap> bitmap;
};

std::shared_ptr<UIImage> UIImage::withDeferredDecoding(std::span<const std::uint8_t> data) {
    const auto info = platform::ImageCodec::inspect(data);
    if (!info) return nullptr;
    // Only JPEG is deferred here; other formats are decoded at once, so their damage shows as null
    // straight away.
    if (info->format != platform::ImageFormat::jpeg) return fromData(data);
    auto deferred = std::make_shared<Deferred>();
    deferred->data.assign(data.begin(), data.end());
    deferred->header = *info;
    return make(std::move(deferred));
}

CGSize UIImage::size() const {
    // A PNG decodes at the size its header gives; a JPEG may turn upright on decoding, which swaps its sides.
    if (deferred_ && deferred_->header.format == platform::ImageFormat::png) {
        // Pixels to points without decoding: a header width of 300 at scale 3 gives 100.
        return {deferred_->header.width / scale_, deferred_->header.height / scale_};
    }
    return {bitmap().width / scale_, bitmap().height / scale_};
}

const platform::Bitmap& UIImage::bitmap() const {
    if (!deferred_) return *bitmap_;
    // Concurrent first callers wait for a single decode. A failed decode stores a default Bitmap,
    // so the dereference below has an object to refer to and the failure is not retried.
    std::call_once(deferred_->decoding, [&deferred = *deferred_] {
        deferred.bitmap =
            std::make_shared<const platform::Bitmap>(platform::ImageCodec::decode(deferred.data).value_or(platform::Bitmap{}));
    });
    return *deferred_->bitmap;
}

std::optional<std::span<const std::uint8_t>> UIImage::deferredJPEGData() const {
    if (!deferred_ || deferred_->header.format != platform::ImageFormat::jpeg) return std::nullopt;
    // A view into the deferred bytes, not a copy; it must not outlive them.
    return std::span<const std::uint8_t>(deferred_->data);
}

std::shared_ptr<UIImage> UIImage::named(std::string_view name) {
    // Tried from the highest scale down, and the first file that exists decides: if it cannot be
    // read or inspected, the result is null, with no fallback to a lower scale.
    static constexpr std::pair<std::string_view, CGFloat> variants[] = {{"@3x", 3}, {"@2x", 2}, {"", 1}};
    for (const auto& [suffix, scale] : variants) {
        const auto path = Bundle::main().pathForResource("Images/" + std::string(name) + std::string(suffix), "png");
        if (!path) continue;
        const auto contents = readImageFile(*path);
        if (!contents) return nullptr;
        auto deferred = std::make_shared<Deferred>();
        deferred->data.assign(contents->begin(), contents->end());
        // Reads the header now so size() works without decoding; damage further into the file
        // surfaces only in bitmap().
        const auto info = platform::ImageCodec::inspect(deferred->data);
        if (!info) return nullptr;
        deferred->header = *info;
        return make(std::move(deferred), scale, std::string(name));
    }
    return nullptr;
}

std::optional<std::vector<std::uint8_t>> UIImageJPEGRepresentation(const UIImage& image, CGFloat compressionQuality) {
    // Straight from the data, when it can be, without decoding the whole picture first.
    if (const auto data = image.deferredJPEGData()) {
        // When transcoding gives nothing, control falls through to a full decode and encode.
        if (auto encoded = platform::ImageCodec::transcodeJPEG(*data, compressionQuality)) return encoded;
    }
    if (image.isEmpty()) return std::nullopt;
    auto data = platform::ImageCodec::encodeJPEG(image.bitmap(), compressionQuality);
    if (data.empty()) return std::nullopt;
    return data;
}

std::optional<std::vector<std::uint8_t>> UIImagePNGRepresentation(const UIImage& image) {
    if (image.isEmpty()) return std::nullopt;
    auto data = platform::ImageCodec::encodePNG(image.bitmap());
    if (data.empty()) return std::nullopt;
    return data;
}
