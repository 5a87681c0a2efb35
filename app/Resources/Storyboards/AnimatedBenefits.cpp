#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsViewController.h"
#include "Common/Modules/StoryboardInstantiation.h"
#include "Resources/R.h"
#include "UIKit/UIScreen.h"

namespace animated_benefits_storyboard {
// The play ends with a yellow continue button drawn 315 x 56 points near the scene's foot; filling the default phone,
// its bottom lies 41 points above the screen's. The transparent button lies over it.
constexpr CGSize continueButtonSize{315, 56};
constexpr CGFloat continueButtonBottom = -41;

// The animation over the whole screen, played once, and the transparent continue button over its drawn one.
[[maybe_unused]] const bool animatedBenefitsStoryboardRegistered = [] {
    registerScene<AnimatedBenefitsViewController>(
        "AnimatedBenefits", [](AnimatedBenefitsViewController& self, platform::InterfaceBuilder& builder) {
            const auto bounds = UIScreen::main().bounds();
            auto view = builder.make<UIView>(bounds);
            view->setBackgroundColor(UIColor::white());

            self.animationView = builder.makeOutlet<VectorAnimationView>("animationView", bounds);
            self.animationView->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() |
                                                    UIViewAutoresizing::flexibleHeight());
            self.animationView->setAnimation(VectorAnimation::named("Animations/animatedBenefits", R::resourceBundle()));
            view->addSubview(self.animationView);

            self.continueButton = builder.makeOutlet<UIButton>("continueButton");
            self.continueButton->setTranslatesAutoresizingMaskIntoConstraints(false);
            view->addSubview(self.continueButton);
            self.continueButtonConstraint =
                self.continueButton->bottomAnchor().constraintEqualTo(view->bottomAnchor(), continueButtonBottom);
            NSLayoutConstraint::activate(
                {self.continueButton->centerXAnchor().constraintEqualTo(view->centerXAnchor()),
                 self.continueButton->widthAnchor().constraintEqualToConstant(continueButtonSize.width),
                 self.continueButton->heightAnchor().constraintEqualToConstant(continueButtonSize.height),
                 self.continueButtonConstraint});
            return view;
        });
    return true;
}();
}  // namespace animated_benefits_storyboard
