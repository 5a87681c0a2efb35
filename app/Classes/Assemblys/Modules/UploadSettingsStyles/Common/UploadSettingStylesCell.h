#pragma once

#include <memory>

#include "Common/Services/UploadListModels.h"
#include "UIKit/UICollectionViewCell.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"

// One style tile: the style's round picture, its name, and the check mark on a frosted frame over the picture.
class UploadSettingStylesCell final : public UICollectionViewCell {
public:
    NS_RUNTIME_NAME("Orvelle.UploadSettingStylesCell")

    std::shared_ptr<UIView> childView;
    std::shared_ptr<UIImageView> styleImageView;
    std::shared_ptr<UILabel> styleNameLabel;
    std::shared_ptr<UIView> bluredView;
    std::shared_ptr<UIImageView> checkmarkView;

    void awakeFromNib() override;
    void configure(const UploadSettingsItem& item);
};
