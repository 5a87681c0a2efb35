#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UITableViewCell.h"

// An example row: the good or bad mark and title, the explanation, the example pictures and, on the bad row, the
// note on why such photos do not work.
class UploadPhotosCell final : public UITableViewCell {
public:
    NS_RUNTIME_NAME("Orvelle.UploadPhotosCell")

    std::shared_ptr<UIImageView> markImageView;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UILabel> subLabel;
    std::vector<std::shared_ptr<UIImageView>> imagesView;
    std::shared_ptr<UIView> questionView;
    std::shared_ptr<UILabel> questionTitleLabel;

    void awakeFromNib() override;
    void configure(bool isGood, const std::string& subText, const std::vector<std::shared_ptr<UIImage>>& images);
};
