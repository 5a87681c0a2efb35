#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "QuartzCore/CGGeometry.h"
#include "UIKit/UIImage.h"

// Turns downloaded image data into the image that is shown and cached. Its identifier tells apart the cache entries
// of one URL made by different processings; the pass-through processing has the empty identifier, so the original
// image's entry is keyed by the URL text alone.
class ImageProcessing {
public:
    virtual ~ImageProcessing() = default;

    virtual std::string identifier() const = 0;
    // The image, or null when the data is no image this processing can read.
    virtual std::shared_ptr<UIImage> process(std::span<const std::uint8_t> data) const = 0;

    bool isPassThrough() const { return identifier().empty(); }

    // The default: the whole image, decoded at its own size (scale 1).
    static const std::shared_ptr<const ImageProcessing>& passThrough();
    // A thumbnail for a view of `pointSize` on a screen of `scale` (see DownsamplingProcessing).
    static std::shared_ptr<const ImageProcessing> downsampling(CGSize pointSize, CGFloat scale);
};

class PassThroughProcessing final : public ImageProcessing {
public:
    std::string identifier() const override { return {}; }
    std::shared_ptr<UIImage> process(std::span<const std::uint8_t> data) const override;
};

// Decodes only as many pixels as a view of `pointSize` at `scale` can show: the longer side becomes
// max(width, height) x scale pixels (rounded up), the aspect ratio kept, and the image has that scale, so its size in
// points fits the view. The codec decodes at the smallest scale it offers that is still at least that large, then
// resizes with a high-quality filter; an image that is no larger keeps its own size.
class DownsamplingProcessing final : public ImageProcessing {
public:
    DownsamplingProcessing(CGSize pointSize, CGFloat scale) : pointSize_(pointSize), scale_(scale) {}

    std::string identifier() const override;
    std::shared_ptr<UIImage> process(std::span<const std::uint8_t> data) const override;

    // The longer side of the thumbnail in pixels; 0 for an empty size or scale.
    int maximumPixelSize() const;

private:
    CGSize pointSize_;
    CGFloat scale_;
};
