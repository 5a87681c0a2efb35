#pragma once

#include <memory>

#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsProtocols.h"
#include "UIKit/NSLayoutConstraint.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIViewController.h"
#include "VectorAnimation/VectorAnimationView.h"

// The benefits told by a vector animation that ends with a drawn continue button; the transparent button over it
// takes touches once the play has finished.
class AnimatedBenefitsViewController final : public UIViewController, public AnimatedBenefitsViewInput {
public:
    NS_RUNTIME_NAME("Orvelle.AnimatedBenefitsViewController")

    std::shared_ptr<AnimatedBenefitsViewOutput> output;
    std::shared_ptr<VectorAnimationView> animationView;
    std::shared_ptr<UIButton> continueButton;
    std::shared_ptr<NSLayoutConstraint> continueButtonConstraint;

    void viewDidLoad() override;
    void setScreenTitle(const std::string& title) override { setTitle(title); }

    void setupViews();
    void setupActions();

private:
    // Without an animation there is nothing to wait for and no drawn button: the button shows itself and takes
    // touches at once, so the flow can still be ended.
    void showPlainContinueButton();
};
