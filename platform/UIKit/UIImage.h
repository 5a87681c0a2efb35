#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ImageIO/Bitmap.h"
#include "ObjC/NSObject.h"
#include "QuartzCore/CGGeometry.h"

// An immutable image: decoded pixels, the scale they were made for, and, when it has one, the name it was loaded by
// (screen dumps show it). Safe to share between threads.
class UIImage final : public NSObject {
    NS_RUNTIME_NAME("UIImage")

    // An empty image: no pixels, size zero.
    UIImage() : bitmap_(std::make_shared<const platform::Bitmap>()) {}
    explicit UIImage(platform::Bitmap bitmap, CGFloat scale = 1, std::optional<std::string> name = std::nullopt)
        : bitmap_(std::make_shared<const platform::Bitmap>(std::move(bitmap))), scale_(scale), name_(std::move(name)) {}

    template <class... Args>
    static std::shared_ptr<UIImage> make(Args&&... args) {
        return std::make_shared<UIImage>(std::forward<Args>(args)...);
    }

    // The image JPEG, PNG or WebP data holds; none for data that is not a readable image.
    static std::shared_ptr<UIImage> fromData(std::span<const std::uint8_t> data, CGFloat scale = 1);
    // The image of an asset of the app's bundle, "Images/<name>@3x.png" (scale 3), "@2x" (scale 2) or without a
    // suffix (scale 1), the first that exists; none when there is none.
    static std::shared_ptr<UIImage> named(std::string_view name);

    // Size in points: pixels divided by the scale.
    CGSize size() const { return {bitmap_->width / scale_, bitmap_->height / scale_}; }
    CGFloat scale() const { return scale_; }
    const platform::Bitmap& bitmap() const { return *bitmap_; }
    const std::optional<std::string>& name() const { return name_; }
    bool isEmpty() const { return bitmap_->empty(); }

private:
    std::shared_ptr<const platform::Bitmap> bitmap_;
    CGFloat scale_ = 1;
    std::optional<std::string> name_;
};

// The image as JPEG data at a compression quality from 0 to 1; none for an empty image.
std::optional<std::vector<std::uint8_t>> UIImageJPEGRepresentation(const UIImage& image, CGFloat compressionQuality);
// The image as PNG data; none for an empty image.
std::optional<std::vector<std::uint8_t>> UIImagePNGRepresentation(const UIImage& image);
