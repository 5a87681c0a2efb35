/*
 * Turns image data into images, either whole or reduced to the pixels a view needs. For a
 * thumbnail, the point size and scale give both the pixel limit for the codec and the identifier
 * that keeps its cache entries apart from those of other sizes.
 */
#include "ImageCache/ImageProcessing.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "ImageIO/ImageCodec.h"

const std::shared_ptr<const ImageProcessing>& ImageProcessing::passThrough() {
    static const std::shared_ptr<const ImageProcessing> processing = std::make_shared<PassThroughProcessing>();
    return processing;
}

std::shared_ptr<const ImageProcessing> ImageProcessing::downsampling(CGSize pointSize, CGFloat scale) {
    return std::make_shared<DownsamplingProcessing>(pointSize, scale);
}

std::shared_ptr<UIImage> PassThroughProcessing::process(std::span<const std::uint8_t> data) const {
    return UIImage::fromData(data);
}

// A size of 120 by 80 at scale 3 gives "downsampling(120x80@3)". The text is part of the disk
// cache's key, so a change of format leaves thumbnails already stored under the old text unfound.
std::string DownsamplingProcessing::identifier() const {
    std::ostringstream text;
    text << "downsampling(" << pointSize_.width << "x" << pointSize_.height << "@" << scale_ << ")";
    return text.str();
}

int DownsamplingProcessing::maximumPixelSize() const {
    // Capped far above any decodable side, so that an absurd size cannot overflow the conversion.
    const double pixels = std::min(std::max(pointSize_.width, pointSize_.height) * scale_, 1e9);
    // Written as a negation so that NaN, which fails every comparison, also gives 0 and never
    // reaches the cast.
    if (!(pixels > 0)) return 0;
    // A hair of tolerance, so that 109.333 x 3 gives 328 and not 329.
    return static_cast<int>(std::ceil(pixels - 1e-6));
}

std::shared_ptr<UIImage> DownsamplingProcessing::process(std::span<const std::uint8_t> data) const {
    auto bitmap = platform::ImageCodec::decodeDownsampled(data, maximumPixelSize());
    if (!bitmap) return nullptr;
    // The scale turns pixels back into points: a side of 360 pixels at scale 3 measures 120
    // points.
    return UIImage::make(std::move(*bitmap), scale_);
}
