#pragma once

#include <memory>

#include "Assemblys/Modules/Welcome/WelcomeProtocols.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIViewController.h"

// The first screen of the basic onboarding: a greeting and a continue button.
class WelcomeViewController final : public UIViewController, public WelcomeViewInput {
public:
    NS_RUNTIME_NAME("Orvelle.WelcomeViewController")

    std::shared_ptr<WelcomeViewOutput> output;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UILabel> subLabel;
    std::shared_ptr<UIButton> continueButton;

    void viewDidLoad() override;
    void loadInvisiblePage(const URLRequest& request) override;

private:
    void setupViews();
};
