#pragma once

#include <functional>
#include <memory>

#include "Common/Network/OrderReplyModels.h"
#include "UIKit/UICollectionViewCell.h"
#include "UIKit/UIImageView.h"

// A thumbnail of the pager's strip: the image, and a view over it that dims every thumbnail but the one shown large
// and takes the taps.
class PhotoPreviewCell final : public UICollectionViewCell {
    NS_RUNTIME_NAME("Orvelle.PhotoPreviewCell")

    std::shared_ptr<UIImageView> photoImageView;
    std::shared_ptr<UIView> highlightedView;
    // Called on a tap with the image the thumbnail shows (none while it loads).
    std::function<void(std::shared_ptr<UIImage>)> imageTapped;

    void awakeFromNib() override;
    void configure(const OrdersImages& image);
};
