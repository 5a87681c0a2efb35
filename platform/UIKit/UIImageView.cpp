/*
 * Frames and measures a view by the image it holds, and asks the superview for layout when that
 * image is replaced.
 */
#include "UIKit/UIImageView.h"

// The base class is initialised first, so image is still set when its size is read and is moved
// from only afterwards.
UIImageView::UIImageView(std::shared_ptr<UIImage> image)
    : UIView(CGRect(CGPoint{}, image ? image->size() : CGSize{})), image_(std::move(image)) {
    setUserInteractionEnabled(false);
}

void UIImageView::setImage(std::shared_ptr<UIImage> image) {
    image_ = std::move(image);
    if (const auto parent = superview()) parent->setNeedsLayout();
}

CGSize UIImageView::intrinsicContentSize() const {
    if (!image_) return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
    return image_->size();
}
