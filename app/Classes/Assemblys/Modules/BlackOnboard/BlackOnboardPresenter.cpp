/*
 * Names the screen once it has loaded, and turns its final tap into the end of onboarding.
 */
#include "Assemblys/Modules/BlackOnboard/BlackOnboardPresenter.h"

void BlackOnboardPresenter::viewIsReady() {
    if (const auto screen = view.lock()) screen->setScreenTitle("BlackOnboard");
}

void BlackOnboardPresenter::didTapContinue() { router->finishOnboarding(); }
