#pragma once

#include <memory>

#include "Assemblys/Modules/BlackOnboard/BlackOnboardProtocols.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIViewController.h"

// Two steps on one dark screen: a background picture with a product sentence, then, through a cross-dissolve, a
// second sentence with two pictures scaling into place. The continue control pulses in both; in the second step it
// ends the flow. The screen is in its first step while the background shows its picture.
class BlackOnboardViewController final : public UIViewController, public BlackOnboardViewInput {
public:
    NS_RUNTIME_NAME("Orvelle.BlackOnboardViewController")

    std::shared_ptr<BlackOnboardViewOutput> output;
    std::shared_ptr<UIImageView> backgroungImageView;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UILabel> subLabel;
    std::shared_ptr<UIView> continueView;
    std::shared_ptr<UILabel> continueTitleLabel;
    std::shared_ptr<UIImageView> girlFirstImageView;
    std::shared_ptr<UIImageView> girlsImageView;
    // The glow behind the continue control.
    std::shared_ptr<UIImageView> gradImageView;

    void viewDidLoad() override;
    void setScreenTitle(const std::string& title) override { setTitle(title); }

    void setupViews();
    void startPulse();
    void addPulseAnimation();
    void didTapContinue();
    void showSecondStep();
};
