#pragma once

#include <memory>

#include "Assemblys/Modules/Benefits/BenefitsProtocols.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIViewController.h"

// The last screen of the basic onboarding: what the app offers, and the button that ends the onboarding.
class BenefitsViewController final : public UIViewController, public BenefitsViewInput {
public:
    NS_RUNTIME_NAME("Orvelle.BenefitsViewController")

    std::shared_ptr<BenefitsViewOutput> output;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UILabel> subLabel;
    std::shared_ptr<UIButton> closeButton;

    void viewDidLoad() override;

private:
    void setupViews();
};
