#pragma once

#include <functional>
#include <memory>

#include "Common/Network/ImageToolReplyModels.h"
#include "UIKit/UICollectionViewCell.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"

// One upscaled image of the Enhance list: the picture, its file size, and the blurred download control until the
// image has been saved.
class EnhanceCell final : public UICollectionViewCell {
public:
    NS_RUNTIME_NAME("Orvelle.EnhanceCell")

    std::shared_ptr<UIImageView> previewImageView;
    std::shared_ptr<UIView> blurView;
    std::shared_ptr<UILabel> fileSizeLabel;
    // The download control's tap, with the picture the cell shows at that moment.
    std::function<void(std::shared_ptr<UIImage>)> downloadImageTapped;
    bool isDownloaded = false;

    void awakeFromNib() override;
    void configure(const std::shared_ptr<EnhanceOrdersImages>& item);
    // Whether the cell shows that item now (a reused cell shows another).
    bool shows(const std::shared_ptr<EnhanceOrdersImages>& item) const { return item_.lock() == item; }
    void markDownloaded();

private:
    std::weak_ptr<EnhanceOrdersImages> item_;
};
