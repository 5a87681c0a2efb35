/*
 * Runs a two-step onboarding screen whose background image doubles as the step marker. Loading
 * styles the views, schedules the pulse and then reports to the output. The first tap clears the
 * image inside a cross-dissolve and starts a chain of two picture animations; a tap with no image
 * goes to the output and ends the flow. Delayed and chained callbacks find the screen through weak
 * pointers, so they do nothing once it has gone.
 */
#include "Assemblys/Modules/BlackOnboard/BlackOnboardViewController.h"

#include <limits>

#include "Common/Views/Extensions/UIViewInspectable.h"
#include "Dispatch/DispatchQueue.h"
#include "Foundation/StringCase.h"
#include "QuartzCore/CAAnimation.h"
#include "Resources/R.h"
#include "UIKit/NSLayoutConstraint.h"

namespace {
// The screen's texts are the same in every language.
constexpr auto firstSentence =
    "With the power of Pellum AI, transform your idea and art style into a beautiful \npainting.";
constexpr auto secondTitle = "Create your own Vorav Ivaravu";
constexpr auto secondSentence = "Create your own Vorav Ivaravu in seconds with Pellum AI technology";
constexpr auto secondContinueTitle = "Get Started";

constexpr double pulseDelay = 0.1;
constexpr double stepChangeSeconds = 0.5;
// Added to the whole width and height: with equal centres, the glow shows 5 points beyond the
// control on each side.
constexpr CGFloat glowOutset = 10;
}  // namespace

void BlackOnboardViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setupViews();
    // The controller owns the view that keeps this handler, so a strong capture would form a
    // cycle.
    continueView->addTapGesture([self = weakAs<BlackOnboardViewController>()] {
        if (const auto screen = self.lock()) screen->didTapContinue();
    });
    startPulse();
    output->viewIsReady();
}

void BlackOnboardViewController::setupViews() {
    // The first title comes from the label itself, so only its case changes here; a label without
    // text is left alone.
    if (const auto& title = titleLabel->text()) titleLabel->setText(StringCase::uppercased(*title));
    titleLabel->setFont(R::font::syncopateBold(24));
    subLabel->setText(firstSentence);
    subLabel->setFont(R::font::robotoMonoRegular(14));
    setCornerRadius(*continueView, 30);
    continueTitleLabel->setFont(R::font::robotoMonoMedium(18));
    gradImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    // The glow must share a parent with the control before the constraints between them are
    // activated, and below it the glow cannot cover the control.
    view()->insertSubviewBelow(gradImageView, continueView);
    // Otherwise the constraints made from its autoresizing mask would compete with the four below.
    gradImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate(
        {gradImageView->centerXAnchor().constraintEqualTo(continueView->centerXAnchor()),
         gradImageView->centerYAnchor().constraintEqualTo(continueView->centerYAnchor()),
         gradImageView->widthAnchor().constraintEqualTo(continueView->widthAnchor(), glowOutset),
         gradImageView->heightAnchor().constraintEqualTo(continueView->heightAnchor(), glowOutset)});
    // The starting size for the last animation of the second step, which grows this picture back
    // to full size.
    girlsImageView->setTransform(CGAffineTransform::makeScale(0.5, 0.5));
}

void BlackOnboardViewController::startPulse() {
    DispatchQueue::main().asyncAfter(DispatchTime::now() + pulseDelay,
                                     [self = weakAs<BlackOnboardViewController>()] {
                                         if (const auto screen = self.lock()) screen->addPulseAnimation();
                                     });
}

void BlackOnboardViewController::addPulseAnimation() {
    // One description serves both layers, so title and glow swell together. A cycle lasts 2
    // seconds: 1 from 0.99 to 1.1 and, through autoreverses, 1 back.
    const auto pulse = CABasicAnimation::animationWithKeyPath("transform.scale");
    pulse->duration = 1;
    pulse->fromValue = 0.99;
    pulse->toValue = 1.1;
    pulse->timingFunction = CAMediaTimingFunction::named(CAMediaTimingFunctionName::easeInEaseOut);
    pulse->autoreverses = true;
    pulse->repeatCount = std::numeric_limits<float>::infinity();
    continueTitleLabel->layer()->addAnimation(*pulse, "pulse");
    gradImageView->layer()->addAnimation(*pulse, "pulse");
}

void BlackOnboardViewController::didTapContinue() {
    // No image means the second step, or a first step whose picture could not be loaded; both end
    // the flow.
    if (!backgroungImageView->image()) {
        output->didTapContinue();
        return;
    }
    const auto self = weakAs<BlackOnboardViewController>();
    // Each stage starts in the completion of the one before: the dissolve runs from 0 to 0.5 s,
    // the first picture scales until 1.0 s, and the second appears and grows until 1.5 s. The
    // completions ignore their flag, so an interrupted stage still leads to the next.
    UIView::transition(
        view(), stepChangeSeconds, UIViewAnimationOptions::transitionCrossDissolve(),
        [self] {
            if (const auto screen = self.lock()) screen->showSecondStep();
        },
        [self](bool) {
            const auto screen = self.lock();
            if (!screen) return;
            UIView::animate(
                stepChangeSeconds,
                [screen] { screen->girlFirstImageView->setTransform(CGAffineTransform::makeScale(0.55, 0.55)); },
                [self](bool) {
                    const auto shown = self.lock();
                    if (!shown) return;
                    UIView::animate(stepChangeSeconds, [shown] {
                        shown->girlsImageView->setAlpha(1);
                        shown->girlsImageView->setTransform(CGAffineTransform::identity());
                    });
                });
        });
}

void BlackOnboardViewController::showSecondStep() {
    // This is the change of step: from here on a tap ends the flow, even while the animations
    // still run.
    backgroungImageView->setImage(nullptr);
    titleLabel->setText(StringCase::uppercased(secondTitle));
    subLabel->setText(secondSentence);
    continueTitleLabel->setText(secondContinueTitle);
    girlFirstImageView->setAlpha(1);
}
