/*
 * A view that shares ownership of one optional image, switches user interaction off in its
 * constructors and reports the image's size in points as its own natural size.
 */
#pragma once

#include <memory>

#include "UIKit/UIImage.h"
#include "UIKit/UIView.h"

class UIImageView : public UIView {
    NS_RUNTIME_NAME("UIImageView")

    UIImageView() { setUserInteractionEnabled(false); }
    explicit UIImageView(const CGRect& frame) : UIView(frame) { setUserInteractionEnabled(false); }
    // Sized to the image, as the platform's image-view initialiser does.
    explicit UIImageView(std::shared_ptr<UIImage> image);
    static std::shared_ptr<UIImageView> make(const CGRect& frame = {}) { return std::make_shared<UIImageView>(frame); }

    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image);

    // Without an image both dimensions are UIViewNoIntrinsicMetric, whereas an image without
    // pixels gives a size of zero.
    CGSize intrinsicContentSize() const override;

private:
    std::shared_ptr<UIImage> image_;
};
