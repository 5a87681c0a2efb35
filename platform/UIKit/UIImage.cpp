#include "UIKit/UIImage.h"

#include <fstream>
#include <iterator>

#include "Foundation/Bundle.h"
#include "ImageIO/ImageCodec.h"

std::shared_ptr<UIImage> UIImage::fromData(std::span<const std::uint8_t> data, CGFloat scale) {
    auto bitmap = platform::ImageCodec::decode(data);
    if (!bitmap) return nullptr;
    return make(std::move(*bitmap), scale);
}

std::shared_ptr<UIImage> UIImage::named(std::string_view name) {
    static constexpr std::pair<std::string_view, CGFloat> variants[] = {{"@3x", 3}, {"@2x", 2}, {"", 1}};
    for (const auto& [suffix, scale] : variants) {
        const auto path = Bundle::main().pathForResource("Images/" + std::string(name) + std::string(suffix), "png");
        if (!path) continue;
        std::ifstream file(*path, std::ios::binary);
        const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        auto bitmap = platform::ImageCodec::decode(data);
        if (!bitmap) return nullptr;
        return make(std::move(*bitmap), scale, std::string(name));
    }
    return nullptr;
}

std::optional<std::vector<std::uint8_t>> UIImageJPEGRepresentation(const UIImage& image, CGFloat compressionQuality) {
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
