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
// (screen dumps show it). An image made from JPEG data with deferred decoding keeps the data and decodes it when its
// pixels or size are first asked for, and an image of the bundle when its pixels are first asked for (its size is the
// header's), as the platform's images do: a screen that is never drawn never decodes its pictures. Safe to share
// between threads.
class UIImage final : public NSObject {
    NS_RUNTIME_NAME("UIImage")

    struct Deferred;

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
    // An image of JPEG data that is decoded only when its pixels are needed, so that its JPEG representation can be
    // made without ever holding them all; none for data whose header is no JPEG's. Other images decode at once (as
    // fromData). A JPEG damaged past its header gives an empty image once decoded.
    static std::shared_ptr<UIImage> withDeferredDecoding(std::span<const std::uint8_t> data);
    // The image of an asset of the app's bundle, "Images/<name>@3x.png" (scale 3), "@2x" (scale 2) or without a
    // suffix (scale 1), the first that exists; none when there is none or its header is no image's.
    static std::shared_ptr<UIImage> named(std::string_view name);

    // Size in points: pixels divided by the scale.
    CGSize size() const;
    CGFloat scale() const { return scale_; }
    const platform::Bitmap& bitmap() const;
    const std::optional<std::string>& name() const { return name_; }
    bool isEmpty() const { return bitmap().empty(); }
    // The JPEG data of an image made with deferred decoding; none for other images.
    std::optional<std::span<const std::uint8_t>> deferredJPEGData() const;

    explicit UIImage(std::shared_ptr<Deferred> deferred, CGFloat scale = 1,
                     std::optional<std::string> name = std::nullopt)
        : deferred_(std::move(deferred)), scale_(scale), name_(std::move(name)) {}

private:
    std::shared_ptr<const platform::Bitmap> bitmap_;
    std::shared_ptr<Deferred> deferred_;
    CGFloat scale_ = 1;
    std::optional<std::string> name_;
};

// The image as JPEG data at a compression quality from 0 to 1; none for an empty image.
std::optional<std::vector<std::uint8_t>> UIImageJPEGRepresentation(const UIImage& image, CGFloat compressionQuality);
// The image as PNG data; none for an empty image.
std::optional<std::vector<std::uint8_t>> UIImagePNGRepresentation(const UIImage& image);
