#pragma once

#include <memory>
#include <vector>

#include "Common/Network/OrderReplyModels.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UITableViewCell.h"

// A row of the order list: the order's title, up to five of its images and their count.
class MainCell final : public UITableViewCell {
    NS_RUNTIME_NAME("Orvelle.MainCell")

    std::shared_ptr<UIView> parentView;
    std::shared_ptr<UILabel> titleLabel;
    std::vector<std::shared_ptr<UIImageView>> photosImageView;
    std::shared_ptr<UILabel> avatarsCountLabel;

    void awakeFromNib() override;
    void prepareForReuse() override;
    // The images go to the preview views in order; views beyond them stay empty.
    void configure(const std::vector<std::shared_ptr<OrdersImages>>& images);
    // Ends the image loads of the preview views.
    void cancelImageLoads();
};
