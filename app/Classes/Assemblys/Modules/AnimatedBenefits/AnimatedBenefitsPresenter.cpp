/*
 * Answers the screen's events: it sets the title and ends onboarding through the router.
 */
#include "Assemblys/Modules/AnimatedBenefits/AnimatedBenefitsPresenter.h"

void AnimatedBenefitsPresenter::viewIsReady() {
    // If the screen is already gone, the title is skipped.
    if (const auto screen = view.lock()) screen->setScreenTitle("AnimatedBenefits");
}

void AnimatedBenefitsPresenter::didTapContinue() { router->finishOnboarding(); }
