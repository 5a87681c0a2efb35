#pragma once

#include <functional>
#include <memory>

#include "Common/Network/OrderReplyModels.h"
#include "UIKit/UICollectionViewCell.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"

// A tile of the pack gallery: the image, its readable size, and a blurred download button that goes once the image
// is saved.
class PackPreviewCell final : public UICollectionViewCell {
    NS_RUNTIME_NAME("Orvelle.PackPreviewCell")

    std::shared_ptr<UIImageView> imageView;
    std::shared_ptr<UIView> blurView;
    std::shared_ptr<UILabel> fileSizeLabel;
    // Called on a tap of the download button with the image the tile shows (none while it loads).
    std::function<void(std::shared_ptr<UIImage>)> downloadImageTapped;
    bool isDownloaded = false;

    void awakeFromNib() override;
    // A reused tile starts empty, and the load of its former image ends.
    void prepareForReuse() override;
    void configure(const std::shared_ptr<OrdersImages>& image);
};

// The header of a style's section of the gallery.
class PackPreviewReusableView final : public UICollectionReusableView {
    NS_RUNTIME_NAME("Orvelle.PackPreviewReusableView")

    std::shared_ptr<UILabel> titleLabel;

    void awakeFromNib() override;
};
