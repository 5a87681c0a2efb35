/*
 * Plays the benefits animation and keeps the continue button shut until the play completes, then
 * passes taps to the output. When no animation could be loaded, the button is drawn plainly and
 * opened at once.
 */
#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsViewController.h"

#include "Common/Views/Extensions/ScreenFlags.h"
#include "Common/Views/Extensions/UIColorHex.h"
#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Resources/R.h"

void AnimatedBenefitsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Must precede setupActions: it disables and clears the button, which would undo the plain
    // button shown when the animation is missing.
    setupViews();
    setupActions();
    if (isPhoneMaxLength667() || isPhoneMaxLength736()) continueButtonConstraint->setConstant(2);
    output->viewIsReady();
}

void AnimatedBenefitsViewController::setupViews() {
    animationView->setContentMode(UIViewContentMode::scaleAspectFill);
    continueButton->setUserInteractionEnabled(false);
    continueButton->setBackgroundColor(UIColor::clear());
}

void AnimatedBenefitsViewController::setupActions() {
    if (!animationView->animation()) {
        showPlainContinueButton();
    } else {
        // An interrupted play reports finished as false and leaves the button disabled. The weak
        // capture keeps the callback from holding the screen alive.
        animationView->play([self = weakAs<AnimatedBenefitsViewController>()](bool finished) {
            if (const auto screen = self.lock(); screen && finished) {
                screen->continueButton->setUserInteractionEnabled(true);
            }
        });
    }
    continueButton->onTap([self = weakAs<AnimatedBenefitsViewController>()] {
        if (const auto screen = self.lock()) screen->output->didTapContinue();
    });
}

void AnimatedBenefitsViewController::showPlainContinueButton() {
    continueButton->setTitle(R::string("welcome.continue.button.title"), UIControl::State::normal);
    continueButton->setTitleColor(UIColor::black(), UIControl::State::normal);
    continueButton->setBackgroundColor(colorWithHex("FFE100"));
    setCornerRadius(*continueButton, 10);
    continueButton->setUserInteractionEnabled(true);
}
