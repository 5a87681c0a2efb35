#pragma once

#include <memory>

#include "Common/Services/UploadListModels.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UITableViewCell.h"

// One option row with its title and check mark: chosen rows are yellow with a filled mark, the others grey. The
// gender screen configures it from an option; the onboarding quiz sets the same outlets to the same two looks.
class UploadSettingsCell final : public UITableViewCell {
public:
    NS_RUNTIME_NAME("Orvelle.UploadSettingsCell")

    std::shared_ptr<UIView> childView;
    std::shared_ptr<UIImageView> checkmarkView;
    std::shared_ptr<UILabel> titleLabel;

    void awakeFromNib() override;
    void configure(const UploadSettingsItem& item);
};
